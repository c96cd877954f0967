/*
 * Runs a report that two players hold together, from the press to one completion event on each
 * side. A local press or the partner's packet opens `_report`; Update then charges it, sends it,
 * draws it and, on the host, tests it for completion. The steps share `_report`, which FullReset
 * destroys, so code that follows a possible reset has to test the optional again. Setup must
 * precede the first press, since the candidates are read from the manager it stores.
 */
#include "game/coop/sync/multi_cooperative_report_sync.h"

#include "engine/system/screen.h"
#include "framework/media/audio/audio_manager.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/coop/sync/coop_screen.h"
#include "game/coop/sync/peer_numbers.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

/// A silent guest's gauge first stops counting, and then is taken to have been let go.
constexpr float GuestChargingFreezeSeconds = 0.5f;
constexpr float GuestChargingResetSeconds = 1.5f;

constexpr float MaxGauge = CooperativeReportSettings::MaxGaugePerPlayer;
constexpr float UnknownMaxGauge = 0.5f;
constexpr char ChargeSeKey[] = "IngameClickReport";

// Null when there is no controller manager, no controller for the id, or no joint settings on it;
// callers treat the three alike.
Ref<CooperativeReportSettings> SettingsOf(int reportAnomalyId) {
    const auto controllers = AnomalyControllerManager::Instance();
    const auto controller = controllers ? controllers->GetControllerByReportAnomalyId(reportAnomalyId) : nullptr;
    return controller ? controller->GetMultiAdditionalSettings<CooperativeReportSettings>() : nullptr;
}

}  // namespace

bool MultiCooperativeReportSync::JointReport::IsGuestFresh() const {
    return guestSilence && *guestSilence < GuestChargingFreezeSeconds;
}

// The cap makes a full gauge exactly MaxGauge, which IsFull relies on. Without a rate the gauge
// stays as it is.
void MultiCooperativeReportSync::JointReport::Charge(float& gauge, float deltaTime) const {
    if (chargeRate) gauge = std::min(gauge + *chargeRate * deltaTime, MaxGauge);
}

float MultiCooperativeReportSync::JointReport::MaxGaugePerPlayer() const {
    return chargeRate ? MaxGauge : UnknownMaxGauge;
}

/// Both full at once; a guest who has gone quiet counts for nothing.
bool MultiCooperativeReportSync::JointReport::IsFull() const {
    // Neither gauge can pass the maximum, so the sum reaches twice that only when both are full;
    // one full gauge cannot make up for the other.
    return hostGauge + (IsGuestFresh() ? guestGauge : 0) >= 2 * MaxGaugePerPlayer();
}

void MultiCooperativeReportSync::Setup(Ref<AnomalyManager> anomalyManager, Ref<MultiPlayerSync> playerSync) {
    _anomalyManager = std::move(anomalyManager);
    _playerSync = std::move(playerSync);
    RegisterPacket(Sender::AnyMember, &MultiCooperativeReportSync::OnPeerChargeStateReceived);
    RegisterPacket(Sender::Host, &MultiCooperativeReportSync::OnCoopReportCompleteReceived);
    RegisterPacket(Sender::AnyMember, &MultiCooperativeReportSync::OnPeerChargeEdgeReceived);
    _log.Info("セットアップ完了");
}

bool MultiCooperativeReportSync::TryStartCooperativeCharge(int locationIndex) {
    for (const AnomalyData& candidate : _anomalyManager->ReportingCandidateList()) {
        const int id = candidate.reportAnomalyId;
        const auto settings = SettingsOf(id);
        if (!settings) continue;

        // What the partner has charged on another anomaly must not count towards this one.
        if (!_report || _report->reportAnomalyId != id)
            Begin(id, settings->ChargeRate(), {MultiPlayerSync::LocalCursorNormalized(), locationIndex});
        _lastCompletedReportAnomalyId.reset();
        _report->isLocalCharging = true;
        // A new press starts from nothing, even when it joins a report that the partner opened,
        // whose gauge is kept.
        _report->LocalGauge() = 0;
        SendChargeEdge();
        _log.Info("協力チャージ開始: AnomalyId={}", id);
        return true;
    }
    return false;
}

void MultiCooperativeReportSync::Begin(int reportAnomalyId, std::optional<float> chargeRate, Anchor anchor) {
    _report = JointReport{reportAnomalyId, chargeRate, anchor};
    if (const auto screen = ICoopScreen::Find()) {
        screen->SetJointGaugeEnabled(true);
        screen->ShowJointGauge(anchor.normalized, anchor.locationIndex);
    }
}

void MultiCooperativeReportSync::StopLocalCharge() {
    if (!IsLocalCharging()) return;
    _report->isLocalCharging = false;
    _report->LocalGauge() = 0;
    // Both packets read `_report`, so they go out before CheckFullReset can clear it. The edge
    // carries no gauges; the host's state after it brings the zeroed host gauge, without which the
    // guest's own CheckFullReset would still see the old value.
    SendChargeEdge();
    SendChargeState();
    CheckFullReset();
}

void MultiCooperativeReportSync::Update(float deltaTime) {
    if (IsLocalCharging()) _report->Charge(_report->LocalGauge(), deltaTime);
    if (_report && _report->chargeRate && _report->guestSilence) ChargeGuest(deltaTime);
    UpdateChargeSe();
    // ChargeGuest may just have ended the report.
    if (!_report) return;

    // The guest repeats its hold every frame, which keeps guestSilence near zero on the host. The
    // host sends even when only the guest holds, as the guest takes its gauges from these packets.
    if (IsHost() || IsLocalCharging()) SendChargeState();
    if (const auto screen = ICoopScreen::Find()) {
        if (IsLocalCharging()) screen->SetJointGaugeEnabled(true);
        screen->UpdateJointGauge(_report->hostGauge, _report->guestGauge, _report->MaxGaugePerPlayer());
    }
    if (IsHost()) TryCompleteReport();
}

void MultiCooperativeReportSync::ChargeGuest(float deltaTime) {
    // From a silence of 0.4 seconds, a frame of 0.2 gives 0.6 and the gauge stands still; at 1.5
    // it is emptied and the hold dropped. A hold packet in between sets the silence back to zero,
    // and charging goes on from the kept gauge.
    if ((*_report->guestSilence += deltaTime) >= GuestChargingResetSeconds) {
        _report->guestSilence.reset();
        _report->guestGauge = 0;
        CheckFullReset();
    } else if (_report->IsGuestFresh()) {
        _report->Charge(_report->guestGauge, deltaTime);
    }
}

void MultiCooperativeReportSync::TryCompleteReport() {
    if (!_report->IsFull()) return;
    MultiCoopReportCompletePacket packet;
    packet.ReportAnomalyId = _report->reportAnomalyId;
    packet.LocationIndex = _report->anchor.locationIndex;
    if (_anomalyManager)
        packet.MillisecondToReport = _anomalyManager->GetElapsedMillisecondFromOccurrence(packet.ReportAnomalyId);
    _log.Info("協力報告完了: AnomalyId={}", packet.ReportAnomalyId);
    Broadcast(packet);
    ExecuteReport(packet);
}

void MultiCooperativeReportSync::OnCoopReportCompleteReceived(const ProductUserId&,
                                                              const MultiCoopReportCompletePacket& packet) {
    _log.Info("協力報告完了受信: AnomalyId={}", packet.ReportAnomalyId);
    ExecuteReport(packet);
}

void MultiCooperativeReportSync::ExecuteReport(const MultiCoopReportCompletePacket& packet) {
    // Copied before FullReset destroys the report. Each side uses its own anchor and screen size,
    // so the position may differ between the players.
    const Anchor anchor = _report ? _report->anchor : Anchor();
    // A guest that has not yet heard of the completion may still send holds; TakePeerHold turns
    // them away by this id.
    _lastCompletedReportAnomalyId = packet.ReportAnomalyId;
    FullReset();
    OnCoopReportCompleted.Raise(
        {packet.ReportAnomalyId, packet.LocationIndex, anchor.normalized * Screen::Size(), packet.MillisecondToReport});
}

// Asked after a release or a timeout, not every frame, because a partner's hold that has just
// begun also stands at zero and would be ended here.
void MultiCooperativeReportSync::CheckFullReset() {
    if (_report && !IsLocalCharging() && _report->hostGauge <= 0 && _report->guestGauge <= 0) FullReset();
}

void MultiCooperativeReportSync::FullReset() {
    _report.reset();
    UpdateChargeSe();
    const auto screen = ICoopScreen::Find();
    if (screen) screen->ResetJointGauge();
    if (const auto hud = InGameUIManager::Instance()) hud->SetClickEffectGaugeEnabled(true);
    if (screen) screen->SetJointGaugeEnabled(false);
}

void MultiCooperativeReportSync::SendChargeEdge() {
    MultiCoopChargeEdgePacket packet;
    packet.ReportAnomalyId = _report->reportAnomalyId;
    packet.IsCharging = _report->isLocalCharging;
    packet.LocationIndex = _report->anchor.locationIndex;
    Broadcast(packet);
}

void MultiCooperativeReportSync::SendChargeState() {
    MultiCoopChargeStatePacket packet;
    packet.ReportAnomalyId = _report->reportAnomalyId;
    packet.IsCharging = _report->isLocalCharging;
    packet.LocationIndex = _report->anchor.locationIndex;
    // The host does not read gauges from a guest's packet, so the guest leaves them at their
    // defaults.
    if (IsHost()) {
        packet.HostGauge = _report->hostGauge;
        packet.GuestGauge = _report->guestGauge;
    }
    Broadcast(packet);
}

/// False when the packet is not about the report in progress, and starts none.
bool MultiCooperativeReportSync::TakePeerHold(int reportAnomalyId, bool isCharging, int locationIndex) {
    // An empty optional compares unequal to any id, so before the first completion nothing is
    // turned away.
    if (!_report && isCharging && reportAnomalyId != _lastCompletedReportAnomalyId) {
        const Anchor anchor{_playerSync ? _playerSync->PeerCursorNormalized() : Anchor().normalized, locationIndex};
        const auto settings = SettingsOf(reportAnomalyId);
        Begin(reportAnomalyId, settings ? std::optional(settings->ChargeRate()) : std::nullopt, anchor);
    }
    if (!_report || _report->reportAnomalyId != reportAnomalyId) return false;

    if (IsHost()) {
        // A release and the first packet of a hold empty the gauge; a repeated hold keeps it and
        // only restarts the silence.
        if (!isCharging || !_report->guestSilence) _report->guestGauge = 0;
        _report->guestSilence = isCharging ? std::optional(0.f) : std::nullopt;
    }
    return true;
}

void MultiCooperativeReportSync::OnPeerChargeStateReceived(const ProductUserId&,
                                                           const MultiCoopChargeStatePacket& packet) {
    if (!TakePeerHold(packet.ReportAnomalyId, packet.IsCharging, packet.LocationIndex)) return;
    if (!IsHost()) {
        _report->hostGauge = PeerNumber(packet.HostGauge, 0, MaxGauge);
        // While this player holds, its own gauge stands, since the host's figure lags behind by
        // the network delay and would pull it back.
        if (!IsLocalCharging()) _report->guestGauge = PeerNumber(packet.GuestGauge, 0, MaxGauge);
    }
    if (!packet.IsCharging) CheckFullReset();
}

void MultiCooperativeReportSync::OnPeerChargeEdgeReceived(const ProductUserId&,
                                                          const MultiCoopChargeEdgePacket& packet) {
    if (TakePeerHold(packet.ReportAnomalyId, packet.IsCharging, packet.LocationIndex) && !packet.IsCharging)
        CheckFullReset();
}

void MultiCooperativeReportSync::UpdateChargeSe() {
    // Acts only when the hold has changed. The flag says what is wanted, not that the sound has
    // loaded.
    if (std::exchange(_isChargeSePlaying, IsLocalCharging()) == IsLocalCharging()) return;
    if (_isChargeSePlaying) return PlayChargeSeAsync().Forget();
    if (const auto sound = std::exchange(_chargeAudioData, nullptr)) AudioManager::Instance()->StopAudio(sound);
}

Task<> MultiCooperativeReportSync::PlayChargeSeAsync() {
    const auto sound = co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, ChargeSeKey);
    // The hold may have ended during the load, or another press may have stored its sound first.
    // After press, release and press within one load, the first sound to arrive is kept and the
    // second stopped.
    if (_isChargeSePlaying && !_chargeAudioData) {
        _chargeAudioData = sound;
    } else if (sound) {
        AudioManager::Instance()->StopAudio(sound);
    }
}

}  // namespace orvale
