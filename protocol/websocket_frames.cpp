/*
 * Builds WebSocket frames at the end of a byte vector, computes the handshake's accept key, and
 * takes arriving frames apart. `Reader::Next` handles at most one frame from the front of its
 * input, so a caller moves on by `consumed` bytes before calling again. Between calls the reader
 * keeps only the fragments of an unfinished or just finished message; the bytes of an incomplete
 * frame stay with the caller, who passes them again with more behind them.
 */
#include "protocol/websocket_frames.h"

#include <algorithm>
#include <array>

#include <openssl/evp.h>

namespace orvale::protocol::frames {

namespace {

constexpr std::uint8_t Final = 0x80;
constexpr std::uint8_t Masked = 0x80;

// `masked` is 0 or the top bit of the second byte, which shares that byte with the length. The
// shortest form that fits is chosen, as `Reader::Next` demands: a size of 300 is written as 126,
// 0x01, 0x2C, and one of 70000 as 127 and eight bytes ending in 0x01, 0x11, 0x70.
void AppendHeader(std::vector<std::uint8_t>& out, Opcode opcode, std::size_t size, std::uint8_t masked) {
    out.push_back(Final | static_cast<std::uint8_t>(opcode));
    if (size < 126) {
        out.push_back(masked | static_cast<std::uint8_t>(size));
    } else if (size <= 0xFFFF) {
        out.insert(out.end(), {static_cast<std::uint8_t>(masked | 126), static_cast<std::uint8_t>(size >> 8),
                               static_cast<std::uint8_t>(size)});
    } else {
        out.push_back(masked | 127);
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(size >> shift));
    }
}

}  // namespace

void Append(std::vector<std::uint8_t>& out, Opcode opcode, std::span<const std::uint8_t> payload) {
    AppendHeader(out, opcode, payload.size(), 0);
    out.insert(out.end(), payload.begin(), payload.end());
}

void AppendMasked(std::vector<std::uint8_t>& out, Opcode opcode, std::span<const std::uint8_t> payload,
                  std::uint32_t mask) {
    AppendHeader(out, opcode, payload.size(), Masked);
    // The highest byte goes first, so a mask of 0x01020304 is sent as 1, 2, 3, 4, and the
    // payload's first byte is combined with the 1.
    const std::array<std::uint8_t, 4> key{static_cast<std::uint8_t>(mask >> 24), static_cast<std::uint8_t>(mask >> 16),
                                          static_cast<std::uint8_t>(mask >> 8), static_cast<std::uint8_t>(mask)};
    out.insert(out.end(), key.begin(), key.end());
    // Taken after the header and key are in, so it is where the payload begins. `payload` must not
    // lie in `out`, whose growth may move its bytes.
    const auto start = out.size();
    out.resize(start + payload.size());
    for (std::size_t i = 0; i < payload.size(); ++i) out[start + i] = payload[i] ^ key[i % 4];
}

std::string AcceptKeyOf(std::string_view key) {
    // A key is sixteen bytes in base64: 22 characters and two of padding.
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (key.size() != 24 || !key.ends_with("==") ||
        !std::ranges::all_of(key.substr(0, 22), [&](char c) { return Alphabet.find(c) != std::string_view::npos; })) {
        return {};
    }
    // The key is joined as the text it came in; its base64 is never decoded.
    const auto joined = std::string(key) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(joined.data(), joined.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1) return {};
    // Four characters for every three bytes begun, and a closing zero that `length` leaves out:
    // SHA-1's 20 bytes become 28 characters.
    std::array<unsigned char, 4 * (EVP_MAX_MD_SIZE / 3 + 1) + 1> encoded{};
    const auto length = EVP_EncodeBlock(encoded.data(), digest.data(), static_cast<int>(size));
    return {reinterpret_cast<const char*>(encoded.data()), static_cast<std::size_t>(length)};
}

// Until the whole frame is there this returns `More` with nothing consumed and reads the header
// anew next time. The payload is unmasked only once it is complete, because masking is its own
// inverse: a second pass over the same bytes would scramble them again.
Reader::Found Reader::Next(std::span<std::uint8_t> input) {
    // A message put together from fragments was handed out by the last call.
    if (!_isInMessage) _fragments.clear();
    if (input.size() < 2) return {};

    const auto first = input[0];
    const auto second = input[1];
    const bool isFinal = (first & 0x80) != 0;
    const auto opcode = static_cast<Opcode>(first & 0x0F);
    const bool isControl = (first & 0x08) != 0;
    // Extensions were never agreed; a client masks every frame, and a server none.
    if ((first & 0x70) != 0 || ((second & 0x80) != 0) != _isMasked) return {.kind = Found::Fault};

    std::uint64_t length = second & 0x7F;
    std::size_t header = 2;
    if (length == 126) {
        if (input.size() < 4) return {};
        length = std::uint64_t{input[2]} << 8 | input[3];
        header = 4;
        // A length that fits a shorter form is a fault, so each length has just one valid
        // encoding: 100 must not come in the two-byte form.
        if (length < 126) return {.kind = Found::Fault};
    } else if (length == 127) {
        if (input.size() < 10) return {};
        length = 0;
        for (std::size_t i = 2; i < 10; ++i) length = length << 8 | input[i];
        header = 10;
        // Likewise 65535 must not come in the eight-byte form, and the protocol keeps the top bit
        // of that form zero.
        if (length <= 0xFFFF || (length >> 63) != 0) return {.kind = Found::Fault};
    }

    // Control frames may come between the fragments of a message, so they are not checked against
    // `_isInMessage` and leave it unchanged.
    if (isControl) {
        const bool known = opcode == Opcode::Close || opcode == Opcode::Ping || opcode == Opcode::Pong;
        if (!known || !isFinal || length > MostControlBytes) return {.kind = Found::Fault};
    } else {
        const bool continues = opcode == Opcode::Continuation;
        // `Binary` has to open a message and `Continuation` has to carry on an open one. A second
        // `Binary` in mid-message and a stray `Continuation` both make the two flags differ;
        // `Text` is refused outright.
        if ((opcode != Opcode::Binary && !continues) || continues != _isInMessage) return {.kind = Found::Fault};
        // Known too long before it has all come.
        if (length > _mostMessageBytes - _fragments.size()) return {.kind = Found::Fault};
    }

    if (_isMasked) header += 4;
    // The header is compared first so that the subtraction cannot wrap.
    if (input.size() < header || input.size() - header < length) return {};
    const auto payload = input.subspan(header, static_cast<std::size_t>(length));
    if (_isMasked) {
        const auto mask = input.subspan(header - 4, 4);
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % 4];
    }
    const auto consumed = header + payload.size();

    switch (opcode) {
        case Opcode::Close: return {.kind = Found::Close, .consumed = consumed, .payload = payload};
        case Opcode::Ping: return {.kind = Found::Ping, .consumed = consumed, .payload = payload};
        case Opcode::Pong: return {.kind = Found::Pong, .consumed = consumed, .payload = payload};
        default: break;
    }
    // A message in a single frame is handed out where it lies in the input, without a copy.
    if (isFinal && !_isInMessage) return {.kind = Found::Message, .consumed = consumed, .payload = payload};
    // Each fragment has been checked against the room left, so `_fragments` never outgrows the
    // most and the subtraction in that check cannot wrap. With a most of 100 and 60 held, a
    // fragment of 41 is a fault.
    _fragments.insert(_fragments.end(), payload.begin(), payload.end());
    _isInMessage = !isFinal;
    // The kind stays `More` although bytes were consumed, so the caller must still drop them, and
    // another whole frame may follow.
    if (_isInMessage) return {.consumed = consumed};
    return {.kind = Found::Message, .consumed = consumed, .payload = _fragments};
}

void Reader::Release() {
    // Swapping with an empty vector gives the memory back, which `clear` would not. In mid-message
    // the fragments are still needed and stay; after the last one, this ends the life of the
    // payload handed out.
    if (!_isInMessage) std::vector<std::uint8_t>().swap(_fragments);
}

}  // namespace orvale::protocol::frames
