/*
 * Gives the tests a packet whose payload is passed on unchanged, so that a frame is three header
 * bytes followed by exactly the bytes a test chose.
 */
#pragma once

#include "framework/p2p/wire/p2p_packet.h"

namespace orvale {

/// A packet that is nothing but its payload.
struct NotePacket : P2PPacket {
    static constexpr uint8_t TypeId = 51;

    explicit NotePacket(Bytes payload = {}, P2PConstants::Channel channel = P2PConstants::Channel::Gameplay)
        : P2PPacket(channel), payload(std::move(payload)) {}

    uint8_t PacketType() const override { return type; }
    Bytes Serialize() const override { return payload; }
    void Deserialize(ByteView bytes) override { payload.assign(bytes.begin(), bytes.end()); }

    // Settable per packet, unlike TypeId, so that a test can try a forbidden number such as 0xFF.
    uint8_t type = TypeId;
    Bytes payload;
};

}  // namespace orvale
