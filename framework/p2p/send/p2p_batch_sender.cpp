/*
 * Moves packets from the send queue to the session, joining those of one peer and channel into
 * batches. QueuePacket fills the queue, and Flush or a full enough queue leads to FlushPeer, which
 * dequeues, tries to send and requeues on failure. Critical packets skip the queue and the
 * statistics, but every send ends in SendData, which limits the warnings and notes the time of the
 * last success.
 */
#include "framework/p2p/send/p2p_batch_sender.h"

#include "engine/base/enum_names.h"
#include "engine/time/time.h"
#include "framework/online/online_log.h"
#include "framework/p2p/wire/p2p_batch_serializer.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"

namespace orvale {
namespace {

using namespace P2PConstants::Batching;

constexpr OnlineLog Logger{"P2PBatchSender"};

}  // namespace

bool P2PBatchSender::QueuePacket(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options,
                                 int priority) {
    if (priority == Priority::Critical) return SendImmediate(target, packet, options);
    if (!_queue.Enqueue(target, packet, options, priority)) return false;
    // The size counts the peer's packets on all channels. The result of the flush is not passed
    // on: true means that the packet was accepted, and after a failed send it is waiting in the
    // queue again.
    if (_queue.GetQueueSize(target) >= Settings.ForceFlushThreshold) FlushPeer(target);
    return true;
}

bool P2PBatchSender::SendImmediate(const ProductUserId& target, const P2PPacket& packet,
                                   const P2PSendOptions& options) {
    if (!_session.Sockets()) {
        Logger.Warning("P2PInterface not initialized");
        return false;
    }
    if (!target.IsValid()) {
        Logger.Warning("Cannot send null target or packet");
        return false;
    }
    const auto frame = P2PPacketSerializer::Serialize(packet);
    return frame && SendData(target, *frame, options);
}

void P2PBatchSender::Flush() {
    // The list of peers is a copy, so FlushPeer can take entries out of the queue while this loop
    // runs.
    for (const ProductUserId& peer : _queue.GetPeersWithQueuedData()) FlushPeer(peer);
}

void P2PBatchSender::FlushPeer(const ProductUserId& target) {
    if (!_session.Sockets()) return;
    // Declared outside the channel loop, so the channels share one allowance: with a limit of 10,
    // seven datagrams on the first channel leave three for the rest.
    int sent = 0;
    for (const auto channel : _queue.GetChannelsForPeer(target)) {
        for (; sent < Settings.MaxBatchesPerPeerPerFrame; ++sent) {
            // The batch header's 4 bytes are set aside, leaving 1170 - 4 = 1166 for frames, so
            // that several frames taken together still fit once CreateBatch adds the header.
            const auto entries =
                _queue.DequeueByChannel(target, channel, MaxPacketsPerBatch, MaxBatchSize - BatchHeaderSize);
            if (entries.empty() || !TrySendEntries(target, entries)) {
                // Requeueing an empty list does nothing, so one branch serves both an exhausted
                // channel and a failed send. The break leaves this channel only; the next one is
                // still tried.
                _queue.RequeueFront(target, entries);
                break;
            }
        }
    }
}

bool P2PBatchSender::TrySendEntries(const ProductUserId& target, const P2PSendQueue::Entries& entries) {
    // These are views into the entries' own bytes, so the entries must stay unchanged until the
    // datagram is built.
    std::vector<ByteView> frames;
    for (const auto& entry : entries) frames.emplace_back(entry.SerializedData);
    const bool isBatch = P2PBatchSerializer::ShouldBatch(frames.size(), Settings.BatchSinglePackets);
    const auto datagram = isBatch ? P2PBatchSerializer::CreateBatch(frames) : entries.front().SerializedData;

    // The first entry's options serve for the whole datagram. Its channel is right for all, since
    // DequeueByChannel picked the entries by channel.
    if (!datagram || !SendData(target, *datagram, entries.front().Options)) {
        _statistics.PacketsDropped += std::ssize(entries);
        return false;
    }
    _statistics.TotalPacketsSent += std::ssize(entries);
    _statistics.TotalBatchesSent += isBatch;
    _statistics.TotalBytesSent += std::ssize(*datagram);
    return true;
}

bool P2PBatchSender::SendData(const ProductUserId& target, ByteView data, const P2PSendOptions& options) {
    if (const auto result = _session.Send(target, data, options); result != online::Result::Success) {
        // Must be a named variable: the limit on warnings holds while the filter lives, and a
        // discarded result would end it before the line below.
        const auto watched = _warnings.Watch(target);
        Logger.Warning("Failed to send to {}: {}", target, EnumName(result));
        return false;
    }
    _lastSendTime = Time::RealSinceStart();
    return true;
}

const BatchStatistics& P2PBatchSender::GetStatistics() {
    // While no batch has been sent the averages keep their value, 0 after a reset, and nothing is
    // divided by zero. They are refreshed by this call alone, not by each send.
    if (const auto batches = static_cast<float>(_statistics.TotalBatchesSent); batches > 0) {
        _statistics.AveragePacketsPerBatch = static_cast<float>(_statistics.TotalPacketsSent) / batches;
        _statistics.AverageBatchSizeBytes = static_cast<float>(_statistics.TotalBytesSent) / batches;
    }
    return _statistics;
}

void P2PBatchSender::ResetStatistics() {
    _statistics.Reset();
    _queue.ResetStatistics();
}

}  // namespace orvale
