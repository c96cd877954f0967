/*
 * Turns a datagram into packets, choosing by its first byte between a lone frame and a batch. For
 * a batch, ReadFrameCount checks the header and then UnpackBatch walks the frames by the size each
 * one reports. Damage costs the affected frame, or the rest of the batch when the next frame can
 * no longer be found.
 */
#include "framework/p2p/wire/p2p_batch_deserializer.h"

#include "framework/online/online_log.h"

namespace orvale {
namespace {

using P2PConstants::Batching::BatchHeaderSize;

constexpr OnlineLog Logger{"P2PBatchDeserializer"};

/// How many frames the batch claims to hold; 0, with a warning, when its header is unsound.
int ReadFrameCount(ByteView data) {
    // Has to come first: the header read and the count byte at index 3 need these 4 bytes. A
    // one-byte handshake also starts with the marker and ends here.
    if (data.size() < BatchHeaderSize) {
        Logger.Warning("Batch too small: {} bytes (min: {})", data.size(), BatchHeaderSize);
        return 0;
    }
    if (!P2PBatchDeserializer::IsBatchPacket(data)) {
        Logger.Warning("Invalid batch marker");
        return 0;
    }
    // Only missing bytes are refused; extra bytes after the batch pass this test.
    if (const size_t size = P2PPacketDeserializer::TryReadHeader(data, 0)->FrameSize(); size > data.size()) {
        Logger.Warning("Batch data incomplete. Expected: {}, Actual: {}", size, data.size());
        return 0;
    }
    const int count = data[BatchHeaderSize - 1];
    if (count == 0) Logger.Warning("Batch contains 0 packets");
    return count;
}

}  // namespace

auto P2PBatchDeserializer::Unpack(ByteView data) const -> Packets {
    if (IsBatchPacket(data)) return UnpackBatch(data);
    Packets packets;
    if (data.empty()) {
        Logger.Warning("Cannot unpack null or empty data");
    } else if (auto packet = _frames.Deserialize(data)) {
        packets.push_back(std::move(packet));
    }
    return packets;
}

auto P2PBatchDeserializer::UnpackBatch(ByteView data) const -> Packets {
    Packets packets;
    const int count = ReadFrameCount(data);
    size_t offset = BatchHeaderSize;
    for (int number = 1; number <= count; ++number) {
        if (offset >= data.size()) {
            Logger.Warning("Unexpected end of batch at packet {}/{}", number, count);
            break;
        }
        auto [packet, bytesConsumed] = _frames.DeserializeAt(data, offset);
        // Without a size there is no way to find where the next frame starts, so the packets read
        // so far are returned.
        if (bytesConsumed == 0) {
            Logger.Warning("Cannot read header at packet {}/{}, aborting", number, count);
            break;
        }
        // A frame that gave no packet is skipped, but its size still counts. With frames of 5 and
        // 7 bytes the offsets run 4, 9, 16, so the second is read even if the first was not
        // understood.
        if (packet) packets.push_back(std::move(packet));
        offset += bytesConsumed;
    }
    return packets;
}

}  // namespace orvale
