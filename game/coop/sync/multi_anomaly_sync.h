#pragma once

#include <optional>
#include <set>

#include "framework/presentation/localization/text_id.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/coop/sync/multi_sync_base.h"
#include "game/coop/sync/report_judge.h"

namespace orvale {

/// Relays every anomaly that the host draws, and carries each report from the press to its result on both screens.
class MultiAnomalySync final : public MultiSyncBase, public IMultiAnomalySync {
public:
    /// Empty when the wait for it was given up.
    using ReportResult = std::optional<MultiReportResultPacket>;

    MultiAnomalySync() : MultiSyncBase("MultiAnomalySync") {}

    /// That of the running shift; false in solo play.
    static Ref<MultiAnomalySync> Instance();

    void Setup(Ref<AnomalySelector> selector, Ref<AnomalyManager> manager);

    bool IsHost() const override { return MultiSyncBase::IsHost(); }

    /// A peer answered at the start, or there is no lobby to have one in.
    bool IsP2PConnected() const { return _isP2PConnected; }

    /// The host may begin to draw anomalies.
    bool IsHostSelectionReady() const { return _isHostSelectionReady; }

    /// Reports what lies under a completed hold. The wait is given up after ten seconds, by the next report, by
    /// `AbandonPendingReport` and by disposal.
    Task<ReportResult> SendReportRequestAndWaitAsync(Vector2 worldPosition, int locationIndex, float hitRadius);
    void AbandonPendingReport();

    /// On the host: judges, tells the guest, and handles the result.
    void ProcessReportRequestLocally(const ProductUserId& reporterId, int claimedReportAnomalyId, int locationIndex);
    bool IsReportedBy(int reportAnomalyId, const ProductUserId& userId) const {
        return _judge.IsReportedBy(reportAnomalyId, userId);
    }

    /// The notice of the partner's report, which names its camera.
    static void ShowPeerReportNotice(TextId textId, int locationIndex);

    void NotifyAnomalyViewStart(int reportAnomalyId) override;
    void BroadcastMultiLockApplied(int reportAnomalyId);
    bool IsPeerLockApplied(int reportAnomalyId) const { return _peerLocks.contains(reportAnomalyId); }

    /// On both sides, for every result.
    Event<const MultiReportResultPacket&> OnReportResultHandled;

    /// On the host, once it has applied the power of a guest's report.
    Event<> OnHostAuthoritativePowerChanged;

private:
    void OnDispose() override;

    Task<> InitializeP2PConnectionAsync();
    Task<> WaitGuestReportedListAsync();
    void SendLocalReportedList();

    void OnHostAnomalySelected(int64_t anomalyId, AnomalySelector::Role role);
    void HandleReportResult(const MultiReportResultPacket& result);

    /// What the player who did not report sees of the other's report, once the reporter has seen it.
    Task<> MirrorPeerReportAsync(MultiReportResultPacket result);
    void ApplySpectatorPower(bool isSuccess);

    void OnAnomalySelectReceived(const ProductUserId& sender, const MultiAnomalySelectPacket& packet);
    void OnReportResultReceived(const ProductUserId& sender, const MultiReportResultPacket& packet);
    void OnReportRequestReceived(const ProductUserId& sender, const MultiReportRequestPacket& packet);
    void OnMultiLockAppliedReceived(const ProductUserId& sender, const MultiMultiLockAppliedPacket& packet);
    void OnReportedListShareReceived(const ProductUserId& sender, const MultiReportedListSharePacket& packet);
    void OnAnomalyViewStartReceived(const ProductUserId& sender, const MultiAnomalyViewStartPacket& packet);

    Ref<AnomalySelector> _selector;
    Ref<AnomalyManager> _manager;
    ReportJudge _judge;
    bool _isP2PConnected = false;
    bool _guestReportedListReceived = false;
    bool _isHostSelectionReady = false;
    std::optional<CompletionSource<ReportResult>> _pendingReport;
    std::set<int> _peerLocks;
};

}  // namespace orvale
