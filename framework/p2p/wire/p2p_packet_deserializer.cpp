/*
 * Turns received bytes back into packet objects: the type byte picks a registered class, its
 * factory makes an empty instance, and that instance reads the payload. Types must be registered
 * before their frames arrive, since an unknown number yields null. Deserialize reads one frame
 * from the start of the data, while DeserializeAt reads one at an offset and reports its size, so
 * that a caller can step on to the next.
 */
#include "framework/p2p/wire/p2p_packet_deserializer.h"

#include "engine/base/type_name.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using P2PConstants::Batching::EntryHeaderSize;

constexpr OnlineLog Logger{"P2PPacketDeserializer"};

}  // namespace

void P2PPacketDeserializer::Register(uint8_t packetType, PacketClass packetClass) {
    if (const auto known = _classes.find(packetType); known != _classes.end()) {
        // Compares the type_info objects and not their addresses, as one class may have several;
        // registering it again for the same number is silent.
        if (*known->second.type == *packetClass.type) return;
        Logger.Warning("PacketType {} is already registered as {}. Overwriting with {}", packetType,
                       TypeName(*known->second.type), TypeName(*packetClass.type));
    }
    _classes[packetType] = packetClass;
    Logger.Info("Registered PacketType {} → {}", packetType, TypeName(*packetClass.type));
}

void P2PPacketDeserializer::ClearRegistrations() {
    _classes.clear();
    Logger.Info("All PacketType registrations cleared");
}

void P2PPacketDeserializer::LogRegisteredPacketTypes() const {
    Logger.Info("Registered PacketTypes:");
    for (const auto& [number, packetClass] : _classes) Logger.Info(" {} → {}", number, TypeName(*packetClass.type));
}

auto P2PPacketDeserializer::TryReadHeader(ByteView data, size_t offset) -> std::optional<FrameHeader> {
    if (offset + EntryHeaderSize > data.size()) return std::nullopt;
    // The length is little-endian and counts the payload alone: bytes 05 2C 01 give type 5 and
    // length 300, a frame of 303 bytes.
    return FrameHeader{data[offset], static_cast<uint16_t>(data[offset + 1] | data[offset + 2] << 8)};
}

std::unique_ptr<P2PPacket> P2PPacketDeserializer::Deserialize(ByteView data) const try {
    const auto header = TryReadHeader(data, 0);
    if (!header) {
        Logger.Warning("Cannot deserialize null or too small data (min 3 bytes required)");
        return nullptr;
    }
    if (data.size() < header->FrameSize()) {
        Logger.Warning("Data too short. Expected: {}, Actual: {}", header->FrameSize(), data.size());
        return nullptr;
    }
    const auto known = _classes.find(header->packetType);
    if (known == _classes.end()) {
        Logger.Warning("Unknown PacketType: {}, skipping {} bytes", header->packetType, header->length);
        return nullptr;
    }
    auto packet = known->second.create();
    // The packet sees exactly its payload, so bytes after the frame cannot reach it. Whatever it
    // throws ends in the catch below as null.
    packet->Deserialize(data.subspan(EntryHeaderSize, header->length));
    return packet;
} catch (...) {
    Logger.Warning("Deserialization failed: {}", DescribeFailure(std::current_exception()));
    return nullptr;
}

auto P2PPacketDeserializer::DeserializeAt(ByteView data, size_t offset) const -> FrameRead {
    const auto header = TryReadHeader(data, offset);
    if (!header) return {};
    const size_t size = header->FrameSize(), available = data.size() - offset;
    if (available < size) {
        Logger.Warning("Data too short at offset {}. Expected: {}, Available: {}", offset, size, available);
        // The size goes past the end of the data here, so a caller that adds it to the offset must
        // compare the sum with the data's size before reading on.
        return {nullptr, size};
    }
    // Null with a size that fits means the frame was whole but unknown or refused, and can be
    // stepped over.
    return {Deserialize(data.subspan(offset, size)), size};
}

}  // namespace orvale
