/*
 * Builds a frame by putting type and payload length before the bytes that the packet writes.
 * Measuring a size also writes the whole payload, so it costs about as much as serializing.
 */
#include "framework/p2p/wire/p2p_packet_serializer.h"

#include "framework/online/online_log.h"

namespace orvale::P2PPacketSerializer {
namespace {

using namespace P2PConstants;

constexpr OnlineLog Logger{"P2PPacketSerializer"};

}  // namespace

std::optional<Bytes> Serialize(const P2PPacket& packet) try {
    const uint8_t type = packet.PacketType();
    // A batch begins with the same kind of header, so a packet of this type could not be told from
    // one.
    if (type == Batching::BatchMarker) {
        Logger.Warning("PacketType 0xFF (255) is reserved for batch marker. Cannot serialize.");
        return std::nullopt;
    }
    const Bytes payload = packet.Serialize();
    Bytes frame = Header(type, payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    if (frame.size() > MaxPacketSize) {
        Logger.Warning("Packet too large: {} bytes (max: {}). PacketType: {}", frame.size(), MaxPacketSize, type);
        return std::nullopt;
    }
    return frame;
} catch (...) {
    Logger.Warning("Serialization failed: {}", DescribeFailure(std::current_exception()));
    return std::nullopt;
}

size_t GetSerializedSize(const P2PPacket& packet) try {
    return Batching::EntryHeaderSize + packet.Serialize().size();
} catch (...) {
    return 0;
}

bool ValidatePacketSize(const P2PPacket& packet) {
    const size_t size = GetSerializedSize(packet);
    // Zero can only mean failure, since the header alone makes any written frame larger. The
    // reserved type is not looked at here; TryGetSerializedSize covers it by going through
    // Serialize.
    return size > 0 && size <= MaxPacketSize;
}

std::optional<size_t> TryGetSerializedSize(const P2PPacket& packet) {
    const auto frame = Serialize(packet);
    return frame ? std::optional(frame->size()) : std::nullopt;
}

// Low byte first, as TryReadHeader expects: 300 becomes 2C 01. Only 16 bits are kept, so the
// length must not exceed 65535.
Bytes Header(uint8_t type, size_t length) {
    return {type, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)};
}

}  // namespace orvale::P2PPacketSerializer
