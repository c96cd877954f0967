/*
 * Gives each co-op packet its type number, its channel and the frame of its serialisation.
 * Serialize and Deserialize are final and pass a writer or reader to the packet's own Write and
 * Read, which deal only with the fields. The numbers identify packets between the players, so they
 * must be unique and the same on both sides.
 */
#pragma once

#include "engine/base/type_name.h"
#include "framework/p2p/wire/p2p_packet.h"
#include "game/coop/packets/payload.h"

namespace orvale {

namespace MultiPacketTypes {
inline constexpr uint8_t AnomalySelect = 32;
inline constexpr uint8_t ReportResult = 33;
inline constexpr uint8_t CoopChargeState = 34;
inline constexpr uint8_t CoopReportComplete = 35;
inline constexpr uint8_t ReportRequest = 36;
inline constexpr uint8_t MultiLockApplied = 37;
inline constexpr uint8_t PlayerLocation = 40;
inline constexpr uint8_t HelpRequest = 41;
inline constexpr uint8_t CursorPosition = 43;
inline constexpr uint8_t ReportState = 44;
inline constexpr uint8_t GameEnd = 50;
inline constexpr uint8_t GameStateRequest = 51;
inline constexpr uint8_t GameStateResponse = 52;
inline constexpr uint8_t HostRetire = 53;
inline constexpr uint8_t Pause = 54;
inline constexpr uint8_t ReportedListShare = 60;
inline constexpr uint8_t HostSnapshot = 61;
inline constexpr uint8_t AnomalyViewStart = 62;
inline constexpr uint8_t CoopChargeEdge = 63;
}  // namespace MultiPacketTypes

/// The base of the co-op shift's packets. What a short or unsound payload leaves unread keeps its default, and the
/// packet still reaches its handler.
template <uint8_t Type, P2PConstants::Channel DefaultChannel = P2PConstants::Channel::Gameplay>
class MultiPacket : public P2PPacket {
public:
    static constexpr uint8_t TypeId = Type;

    MultiPacket() : P2PPacket(DefaultChannel) {}

    uint8_t PacketType() const final { return Type; }

    Bytes Serialize() const final {
        PayloadWriter out;
        Write(out);
        return out.Take();
    }

    void Deserialize(ByteView payload) final {
        // typeid sees the derived packet here, so warnings carry its name and not that of this
        // base. Fields are not reset first, so they keep their defaults only in a fresh packet.
        PayloadReader in(payload, TypeName(typeid(*this)));
        Read(in);
    }

protected:
    static constexpr std::string_view InvalidLength = "Invalid data length";

    // Both do nothing by default, so a packet without fields need not override them and has an
    // empty payload.
    virtual void Write(PayloadWriter&) const {}
    virtual void Read(PayloadReader&) {}
};

}  // namespace orvale
