#pragma once

#include <optional>

#include "framework/p2p/wire/p2p_packet.h"

/// Writes one packet as a frame.
namespace orvale::P2PPacketSerializer {

/// Nothing, with a warning, when the packet cannot be sent.
std::optional<Bytes> Serialize(const P2PPacket& packet);

/// The size of the frame even when that is too large; 0 when the packet fails to write itself.
size_t GetSerializedSize(const P2PPacket& packet);
bool ValidatePacketSize(const P2PPacket& packet);
std::optional<size_t> TryGetSerializedSize(const P2PPacket& packet);

/// The three bytes that begin both a frame and a batch.
Bytes Header(uint8_t type, size_t length);

}  // namespace orvale::P2PPacketSerializer
