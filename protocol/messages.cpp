#include "protocol/messages.h"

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
    if (bytes.size() > limit) return std::nullopt;
    WireReader reader(bytes);
    auto message = reader.Next<Message>();
    if (!reader.IsExactlyConsumed()) return std::nullopt;
    return message;
}

}  // namespace

bool PeerMessage::IsWellFormed() const {
    if (!peer.IsValid() || socket.empty() || socket.size() > MaxSocketNameBytes) return false;
    return IsDatagram() ? !data.empty() && data.size() <= MaxDatagramBytes : data.empty();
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
