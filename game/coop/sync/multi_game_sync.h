#pragma once

#include <optional>

#include "game/coop/packets/shift_packets.h"
#include "game/coop/sync/multi_sync_base.h"

namespace orvale {

/// The host's authority over the shift: numbered snapshots, the whole state on request, the verdict and a retirement.
/// What a guest does with them is its scene's business.
class MultiGameSync final : public MultiSyncBase {
public:
    static constexpr uint8_t ReasonSuccess = 0, ReasonAnomalyOverflow = 1, ReasonAnomalyTimeLimit = 2,
                             ReasonNoPower = 3;

    struct Verdict {
        bool isSuccess = false;

        /// Power ran out.
        bool isFalseReport = false;
        int falseReportCount = 0;

        /// In game hours.
        float gameTime = 0;
        bool isAnomalyTimeLimit = false;

        uint8_t Reason() const;
    };

    MultiGameSync() : MultiSyncBase("MultiGameSync") {}

    void Setup();

    /// These four are the host's alone. The last two leave at once.
    void SendHostSnapshot(bool isPeriodic);
    void SendGameEnd(const Verdict& verdict, uint8_t reason) { SendGameEndInternal(verdict, reason, false); }
    void SendGameEndFinal(const Verdict& verdict) { SendGameEndInternal(verdict, verdict.Reason(), true); }
    void SendHostRetire();

    void SendGameStateRequest();

    /// On the guest, the newest received.
    const std::optional<MultiHostSnapshotPacket>& LatestSnapshot() const { return _latestSnapshot; }

    Event<const MultiGameEndPacket&> OnGameEndReceived;
    Event<const MultiGameStateResponsePacket&> OnGameStateReceived;
    Event<> OnHostRetireReceived;

    /// Never for one older than the last.
    Event<const MultiHostSnapshotPacket&> OnHostSnapshotReceived;

private:
    void SendGameEndInternal(const Verdict& verdict, uint8_t reason, bool isFinal);
    void ResendRoleDependentAnomalies(const ProductUserId& requester);
    void LogSnapshotDiff(const MultiHostSnapshotPacket& host) const;

    void OnGameEndPacketReceived(const ProductUserId& sender, const MultiGameEndPacket& packet);
    void OnGameStateRequestReceived(const ProductUserId& sender, const MultiGameStateRequestPacket& packet);
    void OnGameStateResponseReceived(const ProductUserId& sender, const MultiGameStateResponsePacket& packet);
    void OnHostRetirePacketReceived(const ProductUserId& sender, const MultiHostRetirePacket& packet);
    void OnHostSnapshotPacketReceived(const ProductUserId& sender, const MultiHostSnapshotPacket& packet);

    int _snapshotSeq = 0;
    std::optional<MultiHostSnapshotPacket> _latestSnapshot;
};

}  // namespace orvale
