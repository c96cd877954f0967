/*
 * Drives a co-op shift frame by frame, from link upkeep through gameplay and report input to the
 * end of play. UpdateEntryAsync is the way in: it keeps the partner link running during a pause,
 * hands running play to PlayFrame and starts EndAsync once play is over. A solo long press goes
 * through LeftLongClickReport and a finished cooperative charge through PresentCoopReportAsync,
 * and both hold a click lock under their own tag while the result is shown. The host ends play
 * from its own check of the shift, while a guest waits for the end packet.
 */
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/coop/hud/multi_ui_controller.h"
#include "game/coop/ingame/multi_in_game_scene_entry.h"
#include "game/ingame/flow/developer_keys.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/in_game_effect_manager.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiInGameSceneEntry"};
constexpr ClickEventType TapAndHold = ClickEventType::Tap | ClickEventType::Hold;
constexpr const char* LongClickReportTag = "LeftLongClickReport";
constexpr const char* CoopReportTag = "CoopReport";

void LockClicks(std::string_view tag, bool isLocked) {
    if (const auto clicks = ClickEventManager::Instance()) clicks->SetClickLock(tag, isLocked, TapAndHold);
}

bool IsClickLocked() {
    const auto clicks = ClickEventManager::Instance();
    return clicks->IsTapLock() || clicks->IsHoldLock();
}

}  // namespace

Task<> MultiInGameSceneEntry::UpdateEntryAsync() {
    if (!_isInitialize) return {};
    if (RuntimeEnvironmentResolver::IsDev()) Debug();
    // Runs before the preparation and pause checks, so letting go of the button during a pause
    // still clears the consumed press.
    UpdateReportPressConsumed();

    const GameManager& game = GameManager::Instance();
    if (game.IsPreparation) return {};
    const float deltaTime = Time::DeltaTime();
    // The partner must hear from us and be heard while a popup or the menu holds the rest of the shift.
    if (game.IsPlay) KeepLinkAlive(deltaTime);
    if (game.IsPause()) return {};

    // Both guards stand still during a pause, unlike the silence timer fed by KeepLinkAlive. They
    // stop at 0: with 0.01 s left, a frame of 0.016 s gives 0 and not a negative value.
    _reconnectionGraceTimer = std::max(0.f, _reconnectionGraceTimer - deltaTime);
    _peerDisconnectGraceTimer = std::max(0.f, _peerDisconnectGraceTimer - deltaTime);
    if (game.IsPlay) {
        PlayFrame(deltaTime);
        return {};
    }
    // The order of these tests matters. The flag is raised only when play has ended and the final
    // wait is over, so the first such frame reads false and goes on to EndAsync, while later ones
    // read true and return.
    if (!game.IsPlayEnd || IsWaitingForFinalGameEnd(deltaTime) || std::exchange(_isGameEndProcessing, true)) return {};
    return EndAsync();
}

void MultiInGameSceneEntry::KeepLinkAlive(float deltaTime) {
    if (_multPlayerSync) _multPlayerSync->Update();
    CheckPeerSilence(deltaTime);
}

void MultiInGameSceneEntry::PlayFrame(float deltaTime) {
    ShowOpeningTip();
    // The flag is used up on the first play frame whatever the player's role. A reconnecting guest
    // does not ask here, because ArmLossGuards has already started a state request for it.
    if (!std::exchange(_hasRequestedInitialState, true) && IsGuestInLobby() && !ShiftData().IsReconnection)
        RequestInitialStateAsync().Forget();
    _cameraShake->UpdateShakePosition();
    // With anomaly sync present, the host alone runs the selector, and not before its selection is
    // ready, so a guest does not pick anomalies of its own. Without sync the selector runs
    // locally.
    if (!_multAnomalySync || (IsLocalHost() && _multAnomalySync->IsHostSelectionReady()))
        AnomalySelector::Instance()->UpdateAsync(deltaTime).Forget();
    AnomalyControllerManager::Instance()->UpdateAsync(deltaTime).Forget();
    NotPossibleAnomalyControllerManager::Instance()->UpdateAsync(deltaTime).Forget();
    if (_multCoopReportSync) _multCoopReportSync->Update(deltaTime);
    if (const auto coopHud = MultiUIController::Instance()) coopHud->UpdateAsync(deltaTime).Forget();
    InGameUIManager::Instance()->UpdateAsync(deltaTime).Forget();
    _inGameAmbienceSoundController->UpdateAsync(deltaTime).Forget();

    SwipeChangeCamera();
    // Must come before the next steps because it may start a cooperative charge.
    // SendHoldProgressToPartner and LeftLongClickReport both stand back while one runs; in another
    // order a single press could be treated as both kinds for a frame.
    CheckReportingCandidates();
    SendHoldProgressToPartner(deltaTime);
    if (IsLocalHost() && _multGameSync && (_snapshotHeartbeatTimer += deltaTime) >= SnapshotHeartbeatInterval) {
        _snapshotHeartbeatTimer = 0;
        _multGameSync->SendHostSnapshot(true);
    }
    LeftLongClickReport().Forget();
    InGameEffectManager::Instance()->UpdateAsync(deltaTime).Forget();

    if (RuntimeEnvironmentResolver::IsDev()) {
        AnomalyManager::Instance()->DebugUpdate();
        // With this developer option on, the frame stops here, so the later tips and CheckEnd are
        // skipped and the shift does not run out.
        if (DebugOptionsStatic::Instance().IsAllAnomalyInclude) return;
    }
    ShowLaterTips();
    CheckEnd();
}

void MultiInGameSceneEntry::CheckEnd() {
    if (IsLocalHost() && _multGameSync) {
        if (!HasShiftRunOut()) return CheckForcedSuccess();
        SendGameEnd();
    } else {
        // Reading the flag also clears it, so one packet ends play once. The packet must be stored
        // before the flag is raised, since it is dereferenced as soon as the flag reads true.
        if (!std::exchange(_receivedGameEnd, false)) return CheckForcedSuccess();
        ApplyGameEndPacket(*_receivedGameEndPacket);
    }
    EndPlay();
}

void MultiInGameSceneEntry::CheckForcedSuccess() {
    // The environment is tested first, so outside a developer environment the request is left
    // untouched. Inside one it is cleared as it is read and forces a single win.
    if (!RuntimeEnvironmentResolver::IsDev() || !std::exchange(DebugOptionsStatic::Instance().IsForcedSuccess, false))
        return;
    const MultiGameSync::Verdict verdict{.isSuccess = true,
                                         .gameTime = TimeManager::Instance().GetGameHours(ShiftClock)};
    if (_multGameSync) _multGameSync->SendGameEnd(verdict, MultiGameSync::ReasonSuccess);
    if (IsLocalHost()) StoreVerdict(verdict);
    EndPlay();
}

void MultiInGameSceneEntry::CheckReportingCandidates() {
    const bool isPressed = ClickEventManager::Instance()->IsClick(PointerButton::Left);
    if (!isPressed && _multCoopReportSync) _multCoopReportSync->StopLocalCharge();
    if (ShiftSceneEntry::CheckReportingCandidates() && _multCoopReportSync)
        _multCoopReportSync->TryStartCooperativeCharge(_cameraViewController->LocationIndex());
}

void MultiInGameSceneEntry::SendHoldProgressToPartner(float deltaTime) {
    if (!_multPlayerSync || (_multCoopReportSync && _multCoopReportSync->IsLocalCharging())) return;
    const auto clicks = ClickEventManager::Instance();
    const int location = _cameraViewController->LocationIndex();
    if (!clicks->IsHolding(PointerButton::Left) || IsClickLocked()) {
        // A hold lock means a report is being presented, and that flow sends its own states. A
        // StateNone from here would overwrite its StateReporting for the partner.
        if (_wasHoldingForPartner && !clicks->IsHoldLock()) {
            _wasHoldingForPartner = false;
            _reportStateSendTimer = 0;
            SendReportState(MultiReportStatePacket::StateNone, 0, {0, 0}, location);
        }
        return;
    }
    const float progress = clicks->GetHoldProgress();
    if (progress <= 0) return;
    _wasHoldingForPartner = true;
    if ((_reportStateSendTimer += deltaTime) < ReportStateSendInterval) return;
    _reportStateSendTimer = 0;
    SendReportState(MultiReportStatePacket::StateGauging, progress, clicks->GetHoldStartWorldPosition2D(), location);
}

void MultiInGameSceneEntry::SendReportState(uint8_t state, float progress, Vector2 worldPosition,
                                            int locationIndex) const {
    if (_multPlayerSync) _multPlayerSync->SendReportState(state, progress, worldPosition, locationIndex);
}

// Called on each play frame, and returns at once unless a hold has just completed. The click lock
// is taken before the first wait, so calls from later frames stop at the first test while this one
// is still pending.
Task<> MultiInGameSceneEntry::LeftLongClickReport() {
    const Ref<ClickEventManager> clicks = ClickEventManager::Instance();
    if (IsClickLocked() || !clicks->IsHoldCompletedOnce(PointerButton::Left)) co_return;
    if (_multCoopReportSync && _multCoopReportSync->IsLocalCharging()) co_return;

    LockClicks(LongClickReportTag, true);
    _isReportPressConsumed = true;
    // Positions and camera location are copied before waiting, because the pointer and camera may
    // have moved by the time the result arrives.
    const Vector2 screenPoint = clicks->GetHoldStartScerrnPosition();
    const Vector2 worldPoint = clicks->GetHoldStartWorldPosition2D();
    const int location = _cameraViewController->LocationIndex();
    const Ref<InGameUIManager> hud = InGameUIManager::Instance();
    hud->ReportingStart(screenPoint);
    SendReportState(MultiReportStatePacket::StateReporting, 1, worldPoint, location);
    _isLocalReportShowing = true;

    MultiAnomalySync::ReportResult result;
    // The local shared_ptr keeps the sync object alive across the wait even if the member is
    // reset. Without a sync object the result stays empty and ends as a report with no outcome.
    if (const std::shared_ptr<MultiAnomalySync> sync = _multAnomalySync)
        result = co_await sync->SendReportRequestAndWaitAsync(worldPoint, location, _hitRadius);
    if (!result) {
        // Replaced by a later report, lost on the way, or given up with the partner: there is no outcome to show.
        Logger.Info("LeftLongClickReport: 報告リクエストがキャンセルされた");
        _isLocalReportShowing = false;
        if (hud) hud->ReportingEnd();
        _wasHoldingForPartner = false;
        SendReportState(MultiReportStatePacket::StateNone, 0, {0, 0}, location);
        LockClicks(LongClickReportTag, false);
        co_return;
    }

    if (hud) co_await hud->ShowReport(result->IsSuccess, false);
    ApplyReporterPowerAfterShow(result->ApplyPower, result->IsSuccess);
    _isLocalReportShowing = false;
    // The registry is told after the outcome has been shown. A failed report or an anomaly id of 0
    // leaves it alone.
    if (const auto registry = AnomalyManager::Instance(); registry && result->IsSuccess && result->ReportAnomalyId != 0)
        registry->PseudoReport(result->ReportAnomalyId, result->MillisecondToReport);
    if (hud) hud->ReportingEnd();
    _wasHoldingForPartner = false;
    SendReportState(MultiReportStatePacket::StateNone, 0, {0, 0}, location);
    ReleaseReportClickLock(LongClickReportTag);
}

// Hands over from the report's lock to one for the press itself. ReportPressLockTag is set before
// the caller's tag is cleared, so a button still held down finds no unlocked moment in which to
// start another report. UpdateReportPressConsumed lifts the second lock once the button is up.
void MultiInGameSceneEntry::ReleaseReportClickLock(std::string_view tag) {
    if (!ClickEventManager::Instance()) return;
    if (_isReportPressConsumed && !std::exchange(_isReportPressLockApplied, true)) LockClicks(ReportPressLockTag, true);
    LockClicks(tag, false);
}

void MultiInGameSceneEntry::UpdateReportPressConsumed() {
    const auto clicks = ClickEventManager::Instance();
    if (!_isReportPressConsumed || (clicks && clicks->IsClick(PointerButton::Left))) return;
    _isReportPressConsumed = false;
    if (std::exchange(_isReportPressLockApplied, false)) LockClicks(ReportPressLockTag, false);
}

void MultiInGameSceneEntry::OnCoopReportCompleted(const MultiCooperativeReportSync::Completion& completion) {
    PresentCoopReportAsync(completion).Forget();
}

// Takes the completion by value, because the event's reference may no longer be valid after the
// first wait.
Task<> MultiInGameSceneEntry::PresentCoopReportAsync(MultiCooperativeReportSync::Completion completion) {
    Logger.Info("協力報告完了: AnomalyId={}, Location={}", completion.reportAnomalyId, completion.locationIndex);
    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    registry->ResetReportingCandidates();
    LockClicks(CoopReportTag, true);
    if (ClickEventManager::Instance()->IsClick(PointerButton::Left)) _isReportPressConsumed = true;
    const Ref<InGameUIManager> hud = InGameUIManager::Instance();
    if (hud) {
        hud->ReportingStart(completion.screenPosition, completion.locationIndex);
        co_await hud->ShowReport(true, true);
    }
    if (registry) registry->PseudoReport(completion.reportAnomalyId, completion.millisecondToReport);
    if (hud) hud->ReportingEnd();
    ReleaseReportClickLock(CoopReportTag);
    if (IsLocalHost() && _multGameSync) _multGameSync->SendHostSnapshot(false);
}

void MultiInGameSceneEntry::OnLocalPauseOpened() {
    if (_multPauseSync) _multPauseSync->SendPauseOpen();
}

void MultiInGameSceneEntry::OnLocalPauseClosed() {
    if (_multPauseSync) _multPauseSync->SendPauseClose();
}

void MultiInGameSceneEntry::OnRemotePauseOpen() {
    if (const auto hud = InGameUIManager::Instance()) hud->OpenPauseMenu(true);
}

void MultiInGameSceneEntry::OnRemotePauseClose() {
    if (const auto hud = InGameUIManager::Instance()) hud->ClosePauseMenu(true);
}

void MultiInGameSceneEntry::Debug() const {
    HandleDeveloperKeys(_cameraShake);
    if (GameManager::Instance().IsDebug("NowDebug") && Input::Instance().WentUp(Key::N)) ShowRecoveryNotice(35021);
}

}  // namespace orvale
