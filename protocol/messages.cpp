/*
 * Turns messages into bytes and back. Most go through `WireWriter` and `WireReader`, which derive
 * the layout from the declared types. Relayed peer messages take a shorter path:
 * `ViewClientPeerMessage` finds the fields inside the received bytes and `EncodeRelayed` copies
 * them into a server message. That path spells the layout out by hand, so a change to
 * `PeerMessage` or to the wire form must be repeated in both functions.
 */
#include "protocol/messages.h"

#include <stdexcept>
#include <type_traits>

#include "protocol/private/wire.h"

namespace orvale::protocol {
namespace {

template <class Message>
Bytes Encode(const Message& message) {
    WireWriter writer;
    writer.Write(message);
    return writer.Take();
}

template <class Message>
std::optional<Message> Decode(std::span<const std::uint8_t> bytes, std::size_t limit) {
    // The size is tested before anything is parsed or allocated.
    if (bytes.size() > limit) return std::nullopt;
    WireReader reader(bytes);
    auto message = reader.Next<Message>();
    // The reader returns a value even after a fault, so `message` means nothing until this check
    // passes. It also refuses bytes left over at the end.
    if (!reader.IsExactlyConsumed()) return std::nullopt;
    return message;
}

// A datagram carries 1 to 1170 bytes, and the other kinds carry none. Decoding does not apply
// these rules; they hold only where `IsWellFormed` is called.
bool IsPeerMessageWellFormed(std::size_t peer, std::size_t socket, bool isDatagram, std::size_t data) {
    if (peer == 0 || socket == 0 || socket > MaxSocketNameBytes) return false;
    return isDatagram ? data > 0 && data <= MaxDatagramBytes : data == 0;
}

/// The index of each message among the alternatives of its variant, as written first.
template <class Variant, class Alternative, std::size_t Index = 0>
constexpr std::uint8_t IndexOf() {
    // Walks the alternatives at compile time. `PeerMessage` is 1 in `ClientMessage` but 2 in
    // `ServerMessage`, so a relayed message needs a new first byte.
    if constexpr (std::is_same_v<std::variant_alternative_t<Index, Variant>, Alternative>) {
        return Index;
    } else {
        return IndexOf<Variant, Alternative, Index + 1>();
    }
}

// Low byte first: 300 is 0x012C and becomes 2C 01. A greater length than 0xFFFF would lose its
// upper bits, so the caller rules that out beforehand.
void PutLength(Bytes& bytes, std::size_t length) {
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.push_back(static_cast<std::uint8_t>(length >> 8));
}

}  // namespace

bool PeerMessage::IsWellFormed() const {
    return IsPeerMessageWellFormed(peer.text.size(), socket.size(), IsDatagram(), data.size());
}

bool PeerMessageView::IsWellFormed() const {
    return IsPeerMessageWellFormed(peer.size(), socket.size(), IsDatagram(), data.size());
}

Bytes EncodeRelayed(std::string_view sender, const PeerMessageView& message) {
    // Each text and list is at most 16-bit long, as the writer requires.
    if (sender.size() > 0xFFFF || message.socket.size() > 0xFFFF || message.data.size() > 0xFFFF) {
        throw std::length_error("Field too long to send");
    }
    Bytes bytes;
    // The terms follow the layout: index, sender, kind, socket, channel, data, with two bytes for
    // each length. A sender of 32 bytes, a socket of 4 and data of 100 make 145.
    bytes.reserve(1 + 2 + sender.size() + 1 + 2 + message.socket.size() + 1 + 2 + message.data.size());
    bytes.push_back(IndexOf<ServerMessage, PeerMessage>());
    PutLength(bytes, sender.size());
    bytes.insert(bytes.end(), sender.begin(), sender.end());
    bytes.push_back(static_cast<std::uint8_t>(message.kind));
    PutLength(bytes, message.socket.size());
    bytes.insert(bytes.end(), message.socket.begin(), message.socket.end());
    bytes.push_back(message.channel);
    PutLength(bytes, message.data.size());
    bytes.insert(bytes.end(), message.data.begin(), message.data.end());
    return bytes;
}

std::optional<PeerMessageView> ViewClientPeerMessage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxClientMessageBytes || bytes.empty() || bytes[0] != IndexOf<ClientMessage, PeerMessage>()) {
        return std::nullopt;
    }
    auto rest = bytes.subspan(1);
    bool isSound = true;
    // Once a piece is missing, `isSound` stays false and later calls yield empty spans, so the
    // fields below can be read without a check after each.
    const auto take = [&](std::size_t count) {
        isSound = isSound && count <= rest.size();
        if (!isSound) return std::span<const std::uint8_t>();
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    };
    const auto byte = [&] {
        const auto taken = take(1);
        return taken.empty() ? std::uint8_t{0} : taken[0];
    };
    const auto sized = [&] {
        const auto length = take(2);
        return take(length.empty() ? 0 : static_cast<std::size_t>(length[0] | length[1] << 8));
    };
    const auto text = [](std::span<const std::uint8_t> piece) {
        return std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size());
    };

    // These reads must keep the order in which `PeerMessage` declares its fields.
    PeerMessageView view;
    view.peer = text(sized());
    const auto kind = byte();
    view.kind = static_cast<PeerMessageKind>(kind);
    view.socket = text(sized());
    view.channel = byte();
    view.data = sized();
    // A null name marks a number that is no declared kind, which `WireReader` refuses as well.
    if (!isSound || !rest.empty() || boost::describe::enum_to_string(view.kind, nullptr) == nullptr) {
        return std::nullopt;
    }
    return view;
}

Bytes EncodeClientMessage(const ClientMessage& message) {
    return Encode(message);
}

Bytes EncodeServerMessage(const ServerMessage& message) {
    return Encode(message);
}

std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes) {
    return Decode<ClientMessage>(bytes, MaxClientMessageBytes);
}

std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes) {
    return Decode<ServerMessage>(bytes, MaxServerMessageBytes);
}

}  // namespace orvale::protocol
