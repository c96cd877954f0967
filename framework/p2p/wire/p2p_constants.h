#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

/// A datagram between peers is one of three things. Numbers are little-endian.
///
///     handshake   FF
///     frame       type:u8  length:u16  payload
///     batch       FF  length:u16  count:u8  frames        (the length counts all that follows it)
namespace orvale {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

namespace P2PConstants {

inline constexpr size_t MaxPacketSize = 1170;
inline constexpr int MaxReceiveIterationsPerChannel = 4096;
inline constexpr std::string_view DefaultSocketId = "GAME_P2P";

/// Opens a connection and carries nothing.
inline constexpr std::array<uint8_t, 1> Handshake{0xFF};

namespace PacketTypes {
inline constexpr uint8_t Heartbeat = 1;
inline constexpr uint8_t ReservedMax = 31;
inline constexpr uint8_t UserDefinedMin = 32;
}  // namespace PacketTypes

namespace Batching {
inline constexpr uint8_t BatchMarker = 0xFF;
inline constexpr size_t MaxBatchSize = MaxPacketSize;
inline constexpr size_t BatchHeaderSize = 4;
inline constexpr size_t EntryHeaderSize = 3;
inline constexpr size_t MaxPacketsPerBatch = 255;

/// Smaller is more urgent.
namespace Priority {
inline constexpr int Critical = 0, High = 1, Normal = 2, Low = 3;
}
}  // namespace Batching

enum class Channel : uint8_t { System, Gameplay, StateSync, Chat };
BOOST_DESCRIBE_ENUM(Channel, System, Gameplay, StateSync, Chat)

}  // namespace P2PConstants

}  // namespace orvale
