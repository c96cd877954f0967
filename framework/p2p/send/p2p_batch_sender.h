#pragma once

#include <cstdint>

#include "framework/p2p/receive/peer_warnings.h"
#include "framework/p2p/send/p2p_send_queue.h"

namespace orvale {

/// What has left through the queue. The totals include frames that went alone.
struct BatchStatistics {
    int64_t TotalPacketsSent = 0;
    int64_t TotalBatchesSent = 0;
    int64_t TotalBytesSent = 0;

    /// Failed attempts, counting packets that a later flush did send.
    int64_t PacketsDropped = 0;
    float AveragePacketsPerBatch = 0;
    float AverageBatchSizeBytes = 0;

    void Reset() { *this = {}; }
};

/// Empties the send queue into as few datagrams as it can: one channel of one peer to a batch.
class P2PBatchSender {
public:
    struct BatchSettings {
        int MaxBatchesPerPeerPerFrame = 10;
        bool BatchSinglePackets = false;

        /// A peer with this many waiting is flushed at once.
        size_t ForceFlushThreshold = 50;
    };

    /// Warns of failures through `warnings`, as the direct sender does.
    P2PBatchSender(P2PSendQueue& queue, const P2PSession& session, PeerWarnings& warnings)
        : _queue(queue), _session(session), _warnings(warnings) {}

    /// A critical packet is not queued but sent at once.
    bool QueuePacket(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options, int priority);
    bool SendImmediate(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options);

    /// What cannot be sent goes back into the queue, to be tried until it expires.
    void Flush();
    void FlushPeer(const ProductUserId& target);

    const BatchStatistics& GetStatistics();
    void ResetStatistics();
    float LastSendTime() const { return _lastSendTime; }

    BatchSettings Settings;

private:
    bool TrySendEntries(const ProductUserId& target, const P2PSendQueue::Entries& entries);
    bool SendData(const ProductUserId& target, ByteView data, const P2PSendOptions& options);

    P2PSendQueue& _queue;
    const P2PSession& _session;
    PeerWarnings& _warnings;
    BatchStatistics _statistics;
    float _lastSendTime = 0;
};

}  // namespace orvale
