/*
 * Holds the quick view of a client's peer message against the full decoder and encoder. The first
 * test encodes messages, views the bytes and compares each field, then compares the relayed bytes
 * with what the encoder gives for the same message. The second feeds in bytes that the decoder
 * does not read as a peer message and expects the view to refuse them as well.
 */
#include <gmock/gmock.h>

#include "protocol/messages.h"

namespace orvale::protocol {
namespace {

Bytes Filled(std::size_t size) {
    Bytes bytes(size);
    // Bytes start at 255 and step by 7 modulo 256 (255, 6, 13), repeating only after 256, so a
    // shifted or shortened payload differs from the right one.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 255);
    return bytes;
}

TEST(PeerMessageView, ReadsWhatTheDecoderReadsAndPassesItOnAsTheEncoderWrites) {
    const std::vector<PeerMessage> messages{
        {{"0123456789abcdef0123456789abcdef"}, PeerMessageKind::Unreliable, "GAME_P2P", 2, Filled(64)},
        {{"b"}, PeerMessageKind::Reliable, "GAME", 0, Filled(MaxDatagramBytes)},
        {{"c"}, PeerMessageKind::Accepted, "GAME", 255, {}},
        {{"d"}, PeerMessageKind::Closed, std::string(MaxSocketNameBytes, 's'), 1, {}},
        // Ill-formed, but read all the same: the hub refuses them.
        {{}, PeerMessageKind::Reliable, "GAME", 0, Filled(1)},
        {{"e"}, PeerMessageKind::Reliable, "", 0, Filled(1)},
        {{"f"}, PeerMessageKind::Unreliable, "GAME", 0, {}},
        {{"g"}, PeerMessageKind::Reliable, "GAME", 0, Filled(MaxDatagramBytes + 1)},
        {{"h"}, PeerMessageKind::Closed, "GAME", 0, Filled(3)},
        {{"i"}, PeerMessageKind::Reliable, std::string(MaxSocketNameBytes + 1, 's'), 0, Filled(1)},
    };
    const ProductUserId sender{"fedcba9876543210fedcba9876543210"};
    for (const auto& message : messages) {
        const auto bytes = EncodeClientMessage(message);
        const auto view = ViewClientPeerMessage(bytes);
        ASSERT_TRUE(view) << message.peer.text;
        EXPECT_EQ(view->peer, message.peer.text);
        EXPECT_EQ(view->kind, message.kind);
        EXPECT_EQ(view->socket, message.socket);
        EXPECT_EQ(view->channel, message.channel);
        EXPECT_EQ(Bytes(view->data.begin(), view->data.end()), message.data);
        EXPECT_EQ(view->IsWellFormed(), message.IsWellFormed()) << message.peer.text;

        // A client names the peer it writes to, while the relayed message names the sender;
        // nothing else may change.
        auto relayed = message;
        relayed.peer = sender;
        EXPECT_EQ(EncodeRelayed(sender.text, *view), EncodeServerMessage(relayed)) << message.peer.text;
    }
}

TEST(PeerMessageView, RefusesWhateverTheDecoderDoesNotReadAsAPeerMessage) {
    const auto whole = EncodeClientMessage(PeerMessage{{"peer"}, PeerMessageKind::Reliable, "GAME", 3, Filled(5)});
    std::vector<Bytes> others{
        EncodeClientMessage(Request{1, FindLobbies{}}),
        EncodeServerMessage(PeerMessage{{"peer"}, PeerMessageKind::Reliable, "GAME", 3, {1}}),
        EncodeClientMessage(PeerMessage{{"peer"}, PeerMessageKind::Reliable, "GAME", 3, Filled(MaxClientMessageBytes)}),
        {}};
    // Every piece of a whole one, and one byte more.
    for (std::size_t size = 0; size < whole.size(); ++size) others.emplace_back(whole.begin(), whole.begin() + size);
    others.push_back(whole);
    // A trailing byte makes the message unreadable, even though a whole one precedes it.
    others.back().push_back(0);
    // No such kind. The kind follows the variant's index and the peer's length and text.
    for (const std::uint8_t kind : {4, 255}) {
        others.push_back(whole);
        // One byte of index, two of length and the four of "peer" put the kind at offset 7.
        others.back().at(1 + 2 + 4) = kind;
    }
    for (const auto& bytes : others) {
        // Guards the cases themselves: the lobby request may decode well, but not to a
        // PeerMessage.
        const auto decoded = DecodeClientMessage(bytes);
        ASSERT_FALSE(decoded && std::holds_alternative<PeerMessage>(*decoded)) << bytes.size();
        EXPECT_FALSE(ViewClientPeerMessage(bytes)) << bytes.size();
    }
}

}  // namespace
}  // namespace orvale::protocol
