/*
 * Enters the co-op component types into the component registry, one group for each area from the
 * anomaly add-ons to the home screen. The types are template arguments, so each needs its header
 * included above, and a new component has to be added to one of the lists by hand.
 */
#include "game/coop/components.h"

#include "engine/scene/component_registry.h"
#include "game/coop/add_ons/cooperative_report_listener.h"
#include "game/coop/add_ons/multi_lock_anomaly_listener.h"
#include "game/coop/home/multi_home_scene_entry.h"
#include "game/coop/hud/multi_ui_controller.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/coop/lobby/multi_p2p_manager_tracking.h"
#include "game/coop/lobby_ui/eos_lobby_room_ui_controller.h"
#include "game/coop/lobby_ui/lobby_form_popups.h"
#include "game/coop/lobby_ui/room_popups.h"
#include "game/coop/result/multi_result_pages.h"
#include "game/coop/result/multi_result_scene_entry.h"
#include "game/coop/sync/cooperative_report_settings.h"

namespace orvale {

void RegisterCoopComponents() {
    // Settings and listeners are separate components. MultiLockAnomalyListener looks up its
    // MultiLockSettings when it is created and applies no lock without them, so the two belong
    // together.
    ComponentRegistry::Add<CooperativeReportSettings, CooperativeReportListener, MultiLockSettings,
                           MultiLockAnomalyListener>();
    // The in-game display, including the joint gauge and the lock overlay.
    ComponentRegistry::Add<MultiUIController, PartnerLocationController, PartnerLocationData, PartnerLocationIconData,
                           PeerCursorController, PeerReportController, PeerReportMaskController,
                           CooperativeReportGaugeController, MultiLockOverlayController>();
    ComponentRegistry::Add<MultiP2PManagerTracking>();
    ComponentRegistry::Add<MultiInGameSceneEntry>();
    // The forms for creating and joining a lobby; the room itself and its popups follow.
    ComponentRegistry::Add<EosCreateLobbyUIController, EosCreateLobbyPopupController, EosJoinLobbyUIController,
                           EosJoinLobbyPopupController>();
    ComponentRegistry::Add<EosLobbyRoomUIController, MultiLobbyParticipateUserData, EosLobbyKickPopupController,
                           EosLobbyDissolvedPopupController, EosLobbyReconnectingPopupController>();
    ComponentRegistry::Add<MultiMergedReportInfo, MultiMergedReportDetailController, MultiResultSuccessController,
                           MultiResultFailureController, MultiResultSceneEntry>();
    // MultiStageSelectController also carries both players from here into the shift.
    ComponentRegistry::Add<MultiHomeSceneEntry, MultiStageSelectController>();
}

}  // namespace orvale
