#pragma once

#include <optional>
#include <vector>

#include "engine/base/ordered_map.h"
#include "framework/p2p/connection/p2p_session.h"
#include "framework/p2p/wire/p2p_packet.h"

namespace orvale {

/// Frames waiting to leave, for each peer in order of urgency. It is bounded in size and in age.
class P2PSendQueue {
public:
    struct QueueEntry {
        P2PSendOptions Options;
        int Priority;
        float EnqueueTime;
        Bytes SerializedData;
    };
    using Entries = std::vector<QueueEntry>;

    P2PSendQueue(size_t maxQueueSize, float packetTimeoutSeconds)
        : _maxQueueSize(maxQueueSize), _packetTimeoutSeconds(packetTimeoutSeconds) {}

    /// A full queue makes room only at the cost of something less urgent.
    bool Enqueue(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options, int priority);

    /// From the head, up to the limits; the first entry is taken whatever its size.
    Entries Dequeue(const ProductUserId& target, size_t maxPackets, size_t maxBytes);
    Entries DequeueByChannel(const ProductUserId& target, P2PConstants::Channel channel, size_t maxPackets,
                             size_t maxBytes);

    /// Takes back what could not be sent. It keeps its age.
    void RequeueFront(const ProductUserId& target, const Entries& entries);

    void PurgeExpired();
    void Clear(const ProductUserId& target);
    void ClearAll();

    std::vector<ProductUserId> GetPeersWithQueuedData() const;

    /// In order of first appearance.
    std::vector<P2PConstants::Channel> GetChannelsForPeer(const ProductUserId& target) const;
    size_t GetQueueSize(const ProductUserId& target) const;
    size_t TotalQueuedPackets() const;

    /// Refused, evicted or expired.
    size_t DroppedPackets() const { return _droppedPackets; }
    void ResetStatistics() { _droppedPackets = 0; }

private:
    static void InsertByPriority(Entries& entries, QueueEntry entry);
    bool TryDropLowPriorityPacket(int newPriority);
    Entries Take(const ProductUserId& target, std::optional<P2PConstants::Channel> channel, size_t maxPackets,
                 size_t maxBytes);

    OrderedMap<ProductUserId, Entries> _queues;
    size_t _maxQueueSize;
    float _packetTimeoutSeconds;
    size_t _droppedPackets = 0;
};

}  // namespace orvale
