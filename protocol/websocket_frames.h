#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvale::protocol {

/// What a player's WebSocket carries, once its upgrade has been answered, at either end: frames read straight from the
/// bytes that arrive, and written straight into what goes out, so that one receive can bring several messages and one
/// send take all that is queued.
namespace frames {

enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

/// The most a control frame carries.
inline constexpr std::size_t MostControlBytes = 125;
/// The longest header of a frame from a client: two bytes, eight of length and four of mask.
inline constexpr std::size_t MostHeaderBytes = 14;

/// Appends one unmasked frame, as a server sends it, whole.
void Append(std::vector<std::uint8_t>& out, Opcode opcode, std::span<const std::uint8_t> payload);
/// Appends one frame masked with `mask`, as a client must send it, whole.
void AppendMasked(std::vector<std::uint8_t>& out, Opcode opcode, std::span<const std::uint8_t> payload,
                  std::uint32_t mask);

/// The answer to a client's `Sec-WebSocket-Key`, or nothing if the key is not one.
std::string AcceptKeyOf(std::string_view key);

/// Which end the frames come from: a client masks every frame, a server none.
enum class Sender : std::uint8_t { Client, Server };

/// Takes the frames of one end apart, in order, and puts its messages back together from their fragments. It must use
/// no extension, and masks as its end must; it sends binary messages only.
class Reader {
public:
    /// What one call to `Next` found.
    struct Found {
        enum Kind : std::uint8_t {
            /// Nothing whole yet: the bytes from `consumed` on are the start of a frame.
            More,
            /// A whole message, in `payload`.
            Message,
            Ping,
            Pong,
            Close,
            /// The sender broke the protocol, or sent a message over the most: nothing more of it is to be read.
            Fault,
        };
        Kind kind = More;
        /// The bytes of the input taken.
        std::size_t consumed = 0;
        /// Valid until the next call. A message's may lie in the input, unmasked in place.
        std::span<const std::uint8_t> payload;
    };

    explicit Reader(std::size_t mostMessageBytes, Sender sender = Sender::Client)
        : _mostMessageBytes(mostMessageBytes), _isMasked(sender == Sender::Client) {}

    /// Reads the first frame of `input`, unmasking it in place.
    Found Next(std::span<std::uint8_t> input);

    /// Lets go of what a message in fragments held.
    void Release();

private:
    std::size_t _mostMessageBytes;
    bool _isMasked;
    /// The fragments so far of a message that came in several frames.
    std::vector<std::uint8_t> _fragments;
    bool _isInMessage = false;
};

}  // namespace frames
}  // namespace orvale::protocol
