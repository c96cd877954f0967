/*
 * Awaits the tables and managers strictly one after another, so that each step can rely on those
 * before it.
 */
#include "game/widgets/scene_setup.h"

#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/master_manager.h"
#include "game/common/options/option_manager.h"

namespace orvale::SceneSetup {

Task<> SetupAsync() {
    co_await MasterManager::Instance().LoadMasters();
    co_await SetupManagersAsync();
}

Task<> SetupManagersAsync() {
    // The language is fixed here, and does not depend on the player's settings, which are set up
    // two steps later.
    co_await LocalizationManager::Instance().SetupAsync(LanguageType::Ja);
    co_await AudioManager::Instance()->Setup();
    co_await OptionManager::Instance().Setup();
    co_await DebugOptionsStatic::Instance().SetupAsync();
}

}  // namespace orvale::SceneSetup
