#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <typeinfo>

#include "framework/p2p/wire/p2p_packet.h"

namespace orvale {

/// Reads frames into packets of the classes registered for their type numbers.
class P2PPacketDeserializer {
public:
    struct FrameHeader {
        uint8_t packetType;
        uint16_t length;

        size_t FrameSize() const { return P2PConstants::Batching::EntryHeaderSize + length; }
    };

    struct FrameRead {
        std::unique_ptr<P2PPacket> packet;

        /// What the header claims, even when the data is shorter; 0 when there is no header.
        size_t bytesConsumed = 0;
    };

    template <std::derived_from<P2PPacket> T>
    void RegisterPacketType(uint8_t packetType) {
        Register(packetType, {&typeid(T), []() -> std::unique_ptr<P2PPacket> { return std::make_unique<T>(); }});
    }

    bool IsPacketTypeRegistered(uint8_t packetType) const { return _classes.contains(packetType); }
    void ClearRegistrations();
    void LogRegisteredPacketTypes() const;

    static std::optional<FrameHeader> TryReadHeader(ByteView data, size_t offset);

    /// Null, with a warning, when the frame is short, of an unknown type or refused by its class.
    std::unique_ptr<P2PPacket> Deserialize(ByteView data) const;
    FrameRead DeserializeAt(ByteView data, size_t offset) const;

private:
    struct PacketClass {
        const std::type_info* type;
        std::unique_ptr<P2PPacket> (*create)();
    };

    void Register(uint8_t packetType, PacketClass packetClass);

    std::map<uint8_t, PacketClass> _classes;
};

}  // namespace orvale
