#pragma once

#include "framework/p2p/wire/p2p_constants.h"

namespace orvale {

/// The base of every message between peers. A packet class can be made without arguments, to be filled on arrival.
class P2PPacket {
public:
    virtual ~P2PPacket() = default;

    virtual uint8_t PacketType() const = 0;
    virtual Bytes Serialize() const = 0;

    /// The payload comes from the other player, and may hold anything.
    virtual void Deserialize(ByteView payload) = 0;

    /// The channel it is sent on; on a received packet, the one it came by.
    P2PConstants::Channel Channel;

protected:
    explicit P2PPacket(P2PConstants::Channel channel = P2PConstants::Channel::System) : Channel(channel) {}
};

/// Sent when there has been nothing else to say, so that silence means a lost peer.
class P2PHeartbeatPacket final : public P2PPacket {
public:
    static constexpr uint8_t TypeId = P2PConstants::PacketTypes::Heartbeat;

    P2PHeartbeatPacket() : P2PPacket(P2PConstants::Channel::StateSync) {}

    uint8_t PacketType() const override { return TypeId; }
    Bytes Serialize() const override { return {0}; }
    void Deserialize(ByteView) override {}
};

}  // namespace orvale
