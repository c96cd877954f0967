/*
 * Holds serialized frames in one list per peer, with the most urgent normally at the head. Enqueue
 * enforces the size limit, which all peers share, by evicting something less urgent or refusing
 * the newcomer. Both dequeue methods go through Take, and RequeueFront puts back what failed to
 * leave, regardless of urgency. PurgeExpired applies the age limit when it is called; nothing else
 * here removes old entries.
 */
#include "framework/p2p/send/p2p_send_queue.h"

#include <algorithm>

#include "engine/time/time.h"
#include "framework/online/online_log.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"

namespace orvale {
namespace {

using P2PConstants::Channel;

constexpr OnlineLog Logger{"P2PSendQueue"};

}  // namespace

bool P2PSendQueue::Enqueue(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options,
                           int priority) {
    if (!target.IsValid()) {
        Logger.Warning("Cannot enqueue null target or packet");
        return false;
    }
    // The total covers all peers, so a packet for one peer can push out a packet that waits for
    // another.
    if (TotalQueuedPackets() >= _maxQueueSize && !TryDropLowPriorityPacket(priority)) {
        Logger.Warning("Queue full ({}/{}). Dropping packet.", TotalQueuedPackets(), _maxQueueSize);
        ++_droppedPackets;
        return false;
    }
    auto frame = P2PPacketSerializer::Serialize(packet);
    if (!frame) {
        Logger.Warning("Failed to serialize packet. Type: {}", packet.PacketType());
        return false;
    }
    InsertByPriority(_queues[target], {options, priority, Time::RealSinceStart(), std::move(*frame)});
    return true;
}

void P2PSendQueue::InsertByPriority(Entries& entries, QueueEntry entry) {
    // Not a binary search: requeued entries may stand ahead of more urgent ones.
    const auto lessUrgent =
        std::ranges::find_if(entries, [&](const QueueEntry& other) { return other.Priority > entry.Priority; });
    entries.insert(lessUrgent, std::move(entry));
}

bool P2PSendQueue::TryDropLowPriorityPacket(int newPriority) {
    Entries* list = nullptr;
    Entries::iterator victim;
    // The bound starts at the newcomer's priority and rises with each victim found, so a later
    // peer wins only with something less urgent still. For a newcomer of 1 with lists 1, 2 and 2,
    // 3, the first offers its 2, then the second its 3, which is dropped. A newcomer of 3 finds
    // nothing above it when 3 is the largest in use, and is refused.
    int bound = newPriority;
    for (auto& [peer, entries] : _queues) {
        const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                       [&](const QueueEntry& entry) { return entry.Priority > bound; });
        if (last == entries.rend()) continue;
        list = &entries;
        // A reverse iterator's base points one past its element, so the step back gives the
        // iterator that erase needs.
        victim = std::prev(last.base());
        bound = victim->Priority;
    }
    if (!list) return false;

    list->erase(victim);
    ++_droppedPackets;
    Logger.Warning("Dropped low priority packet to make room");
    return true;
}

auto P2PSendQueue::Dequeue(const ProductUserId& target, size_t maxPackets, size_t maxBytes) -> Entries {
    return Take(target, std::nullopt, maxPackets, maxBytes);
}

auto P2PSendQueue::DequeueByChannel(const ProductUserId& target, Channel channel, size_t maxPackets, size_t maxBytes)
    -> Entries {
    return Take(target, channel, maxPackets, maxBytes);
}

auto P2PSendQueue::Take(const ProductUserId& target, std::optional<Channel> channel, size_t maxPackets, size_t maxBytes)
    -> Entries {
    // Checked first because indexing adds an empty list for an unknown peer, as Enqueue relies on.
    if (!_queues.contains(target)) return {};
    Entries& waiting = _queues[target];
    Entries taken;
    size_t bytes = 0;
    for (auto entry = waiting.begin(); entry != waiting.end() && taken.size() < maxPackets;) {
        if (channel && entry->Options.Channel != channel) {
            ++entry;
            continue;
        }
        bytes += entry->SerializedData.size();
        // An entry that breaks the byte limit ends the search, so no smaller one behind it
        // overtakes. With a limit of 1166, sizes 700, 400 and 100 add up to 700, 1100 and 1200:
        // two are taken and the third stays. The first is exempt, or an oversized entry would
        // block those behind it until it expired.
        if (bytes > maxBytes && !taken.empty()) break;
        taken.push_back(std::move(*entry));
        entry = waiting.erase(entry);
    }
    return taken;
}

void P2PSendQueue::RequeueFront(const ProductUserId& target, const Entries& entries) {
    if (!target.IsValid() || entries.empty()) return;
    Entries& waiting = _queues[target];
    // The entries keep their order and their EnqueueTime, so failed sends do not extend their
    // life. The size limit is not checked here.
    waiting.insert(waiting.begin(), entries.begin(), entries.end());
}

void P2PSendQueue::PurgeExpired() {
    const float now = Time::RealSinceStart();
    size_t purged = 0;
    for (auto& [peer, entries] : _queues) {
        // An entry whose age equals the timeout exactly is kept.
        purged += std::erase_if(
            entries, [&](const QueueEntry& entry) { return now - entry.EnqueueTime > _packetTimeoutSeconds; });
    }
    _droppedPackets += purged;
    if (purged > 0) Logger.Warning("Purged {} expired packets", purged);
}

void P2PSendQueue::Clear(const ProductUserId& target) {
    if (!_queues.contains(target)) return;
    Logger.Info("Cleared queue for {}. Removed: {} packets", target, GetQueueSize(target));
    // The peer keeps its place with an empty list, and the removed packets do not count as
    // dropped.
    _queues[target].clear();
}

void P2PSendQueue::ClearAll() {
    Logger.Info("Cleared all queues. Removed: {} packets", TotalQueuedPackets());
    _queues.clear();
}

std::vector<ProductUserId> P2PSendQueue::GetPeersWithQueuedData() const {
    std::vector<ProductUserId> peers;
    for (const auto& [peer, entries] : _queues) {
        // Take, PurgeExpired and Clear can leave empty lists behind, so being in the map does not
        // mean having data.
        if (!entries.empty()) peers.push_back(peer);
    }
    return peers;
}

std::vector<Channel> P2PSendQueue::GetChannelsForPeer(const ProductUserId& target) const {
    std::vector<Channel> channels;
    if (const auto queue = _queues.find(target); queue != _queues.end()) {
        for (const QueueEntry& entry : queue->second) {
            // In a sorted list this puts the channel of the most urgent packet first, and
            // FlushPeer spends its allowance in that order.
            if (!std::ranges::count(channels, entry.Options.Channel)) channels.push_back(entry.Options.Channel);
        }
    }
    return channels;
}

size_t P2PSendQueue::GetQueueSize(const ProductUserId& target) const {
    const auto queue = _queues.find(target);
    return queue == _queues.end() ? 0 : queue->second.size();
}

size_t P2PSendQueue::TotalQueuedPackets() const {
    size_t total = 0;
    for (const auto& [peer, entries] : _queues) total += entries.size();
    return total;
}

}  // namespace orvale
