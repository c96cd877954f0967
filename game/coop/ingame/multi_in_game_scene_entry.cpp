/*
 * Sets up a co-op shift and takes it down again if setup fails. StartEntryAsync loads the site,
 * creates the sync objects, arms the loss guards, subscribes to online events and prepares the HUD
 * and anomalies before play begins. Each step relies on earlier ones, so their order must be kept.
 * The small role and connection queries at the end read the lobby and P2P managers live, and the
 * frame and loss code builds its decisions on them.
 */
#include "game/coop/ingame/multi_in_game_scene_entry.h"

#include "engine/time/time.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/time/time_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/coop/add_ons/multi_display_mode_assigner.h"
#include "game/coop/hud/multi_ui_controller.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};

/// Every co-op shift is played at this level, whatever a record says.
constexpr int64_t CoopLevel = 10;
constexpr int64_t HighestSoloLevel = 9;

}  // namespace

Task<> MultiInGameSceneEntry::AwakeEntryAsync() {
    // UpdateEntryAsync does nothing while this is false, so no frame runs on a half-built shift.
    _isInitialize = false;
    GameManager::Instance().ResetAllPauseTags();
    co_await ShiftSceneEntry::AwakeEntryAsync();
}

Task<> MultiInGameSceneEntry::StartEntryAsync() {
    // A shift with a partner goes on while the window is in the background or has lost the focus.
    AppLifecycleManager::SetEnableFocusPause(false);
    AppLifecycleManager::SetEnableBackgroundPause(false);
    try {
        co_await PrepareSiteAsync();
        const AnomalyDisplayType displayType = MultiDisplayModeAssigner::GetLocalPlayerDisplayType();
        InGameUIManager::Instance()->SetAssignedDisplayType(displayType);
        Logger.Info("表示モード割り当て: {}", EnumName(displayType));

        if (const auto p2p = EOSP2PManager::Instance()) p2p->BeginStage();
        CreateSyncObjects();
        // Comes after CreateSyncObjects, because the reconnect wait looks at _multAnomalySync, and
        // before the subscriptions, so the grace timers are already set when a disconnect event
        // arrives.
        ArmLossGuards();
        SubscribeToOnlineEvents();
        if (const Ref<MultiUIController> coopHud = MultiUIController::Instance()) {
            co_await coopHud->InitializeAsync(Time::DeltaTime());
            coopHud->Setup(_multPlayerSync, _cameraViewController);
        }
        co_await PrepareAnomaliesAsync();
        // Awaited inside the try block, so a failure while play begins is caught here as well.
        co_return co_await BeginPlayAsync();
    } catch (const std::exception& error) {
        Logger.Error("The shift cannot begin. {}", error.what());
    }
    // Reached only after a caught exception, since success returns above. The clean-up stands
    // outside the handler because C++ does not allow co_await in a catch block.
    co_await AbandonSetupAsync();
}

// Level 9 gives Solo and level 10 gives Multi.
InGameMode MultiInGameSceneEntry::FallbackMode(int64_t difficultyLevel) const {
    return difficultyLevel > HighestSoloLevel ? InGameMode::Multi : InGameMode::Solo;
}

// Forces whatever was handed over into a co-op shift. A solo record of group 2 at level 3 becomes
// a multi shift of group 2 at level 10, with the stage looked up again and the reported anomalies
// kept.
InGameSceneData MultiInGameSceneEntry::TakeHandOver() const {
    InGameSceneData shift = ShiftSceneEntry::TakeHandOver();
    if (shift.IsMulti() && shift.difficultylevel == CoopLevel) return shift;

    Logger.Warning("協力プレイはレベル {} のみ: groupId={}, level={}", CoopLevel, shift.groupId, shift.difficultylevel);
    // Saved and put back around SetData, so the result does not depend on what that call does to
    // the flag. Losing it would skip the reconnect grace and the state request in ArmLossGuards.
    const bool isReconnection = shift.IsReconnection;
    shift.SetData(InGameMode::Multi, shift.groupId, CoopLevel, shift.reportedAnomalyData,
                  MasterManager::Instance().StageListMaster().GetStageByStageId(shift.groupId, CoopLevel));
    shift.IsReconnection = isReconnection;
    return shift;
}

void MultiInGameSceneEntry::CreateSyncObjects() {
    // Noted now because OnLobbyLeftInGame needs the role after the lobby, and with it the
    // ownership, may be gone.
    _isHostAtStart = IsLocalHost();
    _multAnomalySync = std::make_shared<MultiAnomalySync>();
    _multAnomalySync->Setup(AnomalySelector::Instance(), AnomalyManager::Instance());

    _multPlayerSync = std::make_shared<MultiPlayerSync>();
    _multPlayerSync->Setup(_cameraViewController);

    _multGameSync = std::make_shared<MultiGameSync>();
    _multGameSync->Setup();
    _multGameSync->OnGameEndReceived.Subscribe(this, &MultiInGameSceneEntry::OnGameEndReceived);
    _multGameSync->OnGameStateReceived.Subscribe(this, &MultiInGameSceneEntry::OnGameStateReceived);
    _multGameSync->OnHostRetireReceived.Subscribe(this, &MultiInGameSceneEntry::OnHostRetireReceived);
    _multGameSync->OnHostSnapshotReceived.Subscribe(this, &MultiInGameSceneEntry::OnHostSnapshotReceived);

    _multAnomalySync->OnReportResultHandled.Subscribe(this, &MultiInGameSceneEntry::OnReportResultHandledForSnapshot);
    _multAnomalySync->OnHostAuthoritativePowerChanged.Subscribe(
        this, &MultiInGameSceneEntry::OnHostAuthoritativePowerChangedForSnapshot);

    _multCoopReportSync = std::make_shared<MultiCooperativeReportSync>();
    // Receives a bare pointer, so _multPlayerSync must be created first and must outlive its use
    // there.
    _multCoopReportSync->Setup(AnomalyManager::Instance(), _multPlayerSync.get());
    _multCoopReportSync->OnCoopReportCompleted.Subscribe(this, &MultiInGameSceneEntry::OnCoopReportCompleted);

    _multPauseSync = std::make_shared<MultiPauseSync>();
    _multPauseSync->Setup();
    _multPauseSync->OnRemotePauseOpen.Subscribe(this, &MultiInGameSceneEntry::OnRemotePauseOpen);
    _multPauseSync->OnRemotePauseClose.Subscribe(this, &MultiInGameSceneEntry::OnRemotePauseClose);

    if (const auto hud = InGameUIManager::Instance()) {
        hud->OnLocalPauseOpened.Subscribe(this, &MultiInGameSceneEntry::OnLocalPauseOpened);
        hud->OnLocalPauseClosed.Subscribe(this, &MultiInGameSceneEntry::OnLocalPauseClosed);
    }
}

void MultiInGameSceneEntry::ArmLossGuards() {
    _peerDisconnectGraceTimer = SessionStartPeerDisconnectGraceSeconds;
    _reconnectionGraceTimer = ShiftData().IsReconnection ? ReconnectionGraceSeconds : 0;
    _lastRealtimeSinceStartup = -1;
    // Not awaited, so setup goes on while this waits for the link. PlayFrame skips its own initial
    // request for a reconnection, which avoids asking twice.
    if (ShiftData().IsReconnection) WaitForP2PConnectionAndSyncState().Forget();
}

void MultiInGameSceneEntry::SubscribeToOnlineEvents() {
    if (const auto p2p = EOSP2PManager::Instance()) {
        for (const ProductUserId& peer : p2p->GetConnectedPeers()) OnPeerReconnected(peer);
        p2p->Events().OnPeerDisconnected.Subscribe(this,
                                                   [this](const ProductUserId& peer) { OnPeerDisconnected(peer); });
        p2p->Events().OnPeerConnected.Subscribe(this, [this](const ProductUserId& peer) { OnPeerReconnected(peer); });
    }
    if (const auto lobby = EOSLobbyManager::Instance()) {
        lobby->Events().OnLobbyLeft.Subscribe(this, &MultiInGameSceneEntry::OnLobbyLeftInGame);
        lobby->Events().OnMembersUpdated.Subscribe(this, &MultiInGameSceneEntry::OnLobbyMembersUpdatedInGame);
    }
}

// Undoes the setup for a shift that could not begin: it lifts the preparation pause, turns back on
// the focus and background pauses that StartEntryAsync switched off, and returns to the
// multiplayer home scene.
Task<> MultiInGameSceneEntry::AbandonSetupAsync() {
    ReleaseShift();
    if (_inGameAmbienceSoundController) _inGameAmbienceSoundController->Dispose();
    TimeManager::Instance().Dispose();
    GameManager::Instance().Pause(PreparationTag, false);
    AppLifecycleManager::SetEnableFocusPause(true);
    AppLifecycleManager::SetEnableBackgroundPause(true);
    co_await UnloadSiteAsync();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiHomeScene);
}

bool MultiInGameSceneEntry::IsPlaying() const {
    return GameManager::Instance().IsPlay;
}

// False also when there is no lobby, so a false result alone does not prove that the player is a
// guest. IsGuestInLobby tests for that separately and needs a P2P manager as well.
bool MultiInGameSceneEntry::IsLocalHost() const {
    const auto lobby = EOSLobbyManager::Instance();
    return lobby && lobby->IsOwner();
}

bool MultiInGameSceneEntry::IsGuestInLobby() {
    const auto lobby = EOSLobbyManager::Instance();
    return lobby && lobby->IsInLobby() && !lobby->IsOwner() && EOSP2PManager::Instance();
}

bool MultiInGameSceneEntry::IsAnyPeerConnected() {
    const auto p2p = EOSP2PManager::Instance();
    return p2p && !p2p->GetConnectedPeers().empty();
}

}  // namespace orvale
