/*
 * Registers the front end's component classes with the engine's ComponentRegistry, from the boot
 * scene through the title and its popups to the warnings and mode selection. One function holds
 * the whole list, grouped roughly by screen. The classes are passed as template arguments, so each
 * must be declared by one of the headers above.
 */
#include "game/frontend/components.h"

#include "engine/scene/component_registry.h"
#include "game/frontend/boot/boot_scene_entry.h"
#include "game/frontend/download/download_controller.h"
#include "game/frontend/guide/operation_popup.h"
#include "game/frontend/mode_select/mode_select_entry.h"
#include "game/frontend/mode_select/role_select_popup_controller.h"
#include "game/frontend/names/register_user_popup_controller.h"
#include "game/frontend/names/rename_user_popup_controller.h"
#include "game/frontend/oath/written_oath_end_game_popup.h"
#include "game/frontend/oath/written_oath_scene_entry.h"
#include "game/frontend/oath/written_oath_warning_popup_controller.h"
#include "game/frontend/splash/splash_warning_element.h"
#include "game/frontend/title/logout_popup_controller.h"
#include "game/frontend/title/title_menu_popup.h"
#include "game/frontend/title/title_popups.h"
#include "game/frontend/title/title_scene_entry.h"
#include "game/frontend/title/user_id_popups.h"
#include "game/frontend/warning/pre_start_warning_controller.h"
#include "game/frontend/warning/pre_start_warning_movie_controller.h"
#include "game/frontend/warning/pre_start_warning_music_elements.h"
#include "game/frontend/warning/pre_start_warning_scene_entry.h"

namespace orvale {

// A new front-end component has to be added here by hand. Leaving one out still compiles, so the
// compiler gives no hint of it.
void RegisterFrontendComponents() {
    // The download bar is listed beside the boot scene, although BootSceneEntry holds no reference
    // to one.
    ComponentRegistry::Add<BootSceneEntry, DownloadController>();
    // EosMaintenanceController has no include of its own here; its declaration arrives through
    // another of the headers above.
    ComponentRegistry::Add<TitleSceneEntry, VersionViewController, EosMaintenanceController>();
    ComponentRegistry::Add<TitleMenuPopup, CacheClearPopup, NeedsUpdatePopup, LogoutPopupController>();
    ComponentRegistry::Add<MemberInquiryPopupController, RegisterMenuPopup, RegisterSuccessPopup>();
    // One registration covers every guide template, since they share this class and differ only in
    // the objects their fields point to.
    ComponentRegistry::Add<OperationPopup>();
    ComponentRegistry::Add<RegisterUserPopupController, RenameUserPopupController>();
    ComponentRegistry::Add<SplashWarningElement>();
    ComponentRegistry::Add<WrittenOathSceneEntry, WrittenOathController, WrittenOathWarningPopupController,
                           WrittenOathEndGamePopup>();
    ComponentRegistry::Add<PreStartWarningSceneEntry, PreStartWarningController, PreStartWarningMovieController,
                           PreStartWarningElementAnimation, PreStartWarningElementPlayBgm,
                           PreStartWarningElementStopBgm, AutoTranslationController>();
    ComponentRegistry::Add<ModeSelectEntry, ModeSelectController, RoleSelectPopupController>();
}

}  // namespace orvale
