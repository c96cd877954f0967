#pragma once

#include <optional>

#include "game/anomaly/registry/anomaly_manager.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/sync/cooperative_report_settings.h"
#include "game/coop/sync/multi_player_sync.h"

namespace orvale {

class AudioData;

/// The joint report. The host fills both gauges and decides when they are full; the guest says whether it is holding,
/// and fills its own gauge ahead of the host's word. Both show one gauge, where the first hold began.
class MultiCooperativeReportSync final : public MultiSyncBase {
public:
    struct Completion {
        int reportAnomalyId;
        int locationIndex;
        Vector2 screenPosition;
        int millisecondToReport;
    };

    MultiCooperativeReportSync() : MultiSyncBase("MultiCoopReportSync") {}

    void Setup(Ref<AnomalyManager> anomalyManager, Ref<MultiPlayerSync> playerSync);

    /// At a press, once the registry knows what is under it. False when that is no joint anomaly.
    bool TryStartCooperativeCharge(int locationIndex);
    void StopLocalCharge();

    /// Every frame of play.
    void Update(float deltaTime);

    bool IsCoopCharging() const { return _report.has_value(); }
    bool IsLocalCharging() const { return _report && _report->isLocalCharging; }

    /// On both sides.
    Event<const Completion&> OnCoopReportCompleted;

private:
    struct Anchor {
        Vector2 normalized{0.5f};
        int locationIndex = -1;
    };

    struct JointReport {
        int reportAnomalyId;
        /// None where this side knows no joint anomaly by that id: nothing fills, and the partner's hold is only shown.
        std::optional<float> chargeRate;
        Anchor anchor;
        float hostGauge = 0;
        float guestGauge = 0;
        bool isLocalCharging = false;

        /// On the host, while the guest holds: the time since it last said so.
        std::optional<float> guestSilence;

        float& LocalGauge() { return IsHost() ? hostGauge : guestGauge; }
        bool IsGuestFresh() const;
        void Charge(float& gauge, float deltaTime) const;

        float MaxGaugePerPlayer() const;
        bool IsFull() const;
    };

    void OnDispose() override { FullReset(); }

    void Begin(int reportAnomalyId, std::optional<float> chargeRate, Anchor anchor);
    void ChargeGuest(float deltaTime);
    void TryCompleteReport();
    void ExecuteReport(const MultiCoopReportCompletePacket& packet);
    void CheckFullReset();
    void FullReset();

    void SendChargeEdge();
    void SendChargeState();
    bool TakePeerHold(int reportAnomalyId, bool isCharging, int locationIndex);
    void OnPeerChargeStateReceived(const ProductUserId& sender, const MultiCoopChargeStatePacket& packet);
    void OnPeerChargeEdgeReceived(const ProductUserId& sender, const MultiCoopChargeEdgePacket& packet);
    void OnCoopReportCompleteReceived(const ProductUserId& sender, const MultiCoopReportCompletePacket& packet);

    void UpdateChargeSe();
    Task<> PlayChargeSeAsync();

    Ref<AnomalyManager> _anomalyManager;
    Ref<MultiPlayerSync> _playerSync;
    std::optional<JointReport> _report;

    /// Stray packets of this one start nothing.
    std::optional<int> _lastCompletedReportAnomalyId;
    bool _isChargeSePlaying = false;
    Ref<AudioData> _chargeAudioData;
};

}  // namespace orvale
