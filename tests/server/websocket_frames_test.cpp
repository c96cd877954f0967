/*
 * Checks the WebSocket framing from both ends: the reader that finds messages in arriving bytes,
 * the two writers, and the answer to an upgrade's key. Frames are built by hand for the reader's
 * tests, and written headers are compared with literal bytes, so a mistake shared by reader and
 * writer cannot hide. A later test then passes written frames through the reader. The reader keeps
 * state between calls, so each input gets a new one.
 */
#include "protocol/websocket_frames.h"

#include <gmock/gmock.h>

namespace orvale::protocol::frames {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Found = Reader::Found;

/// A client's frame, masked as a client must.
Bytes ClientFrame(std::uint8_t first, const Bytes& payload, bool isMasked = true) {
    // `first` holds the final bit, the reserved bits and the opcode. The next byte's top bit says
    // whether a key follows, and its other seven hold the size if under 126; otherwise they hold
    // 126 and two bytes follow, high one first, as 0x01 0x2C for 300. There is no 64-bit form
    // here, so payloads must stay below 65536.
    Bytes frame{first};
    const std::uint8_t mask = isMasked ? 0x80 : 0;
    if (payload.size() < 126) {
        frame.push_back(mask | static_cast<std::uint8_t>(payload.size()));
    } else {
        frame.insert(frame.end(),
                     {static_cast<std::uint8_t>(mask | 126), static_cast<std::uint8_t>(payload.size() >> 8),
                      static_cast<std::uint8_t>(payload.size())});
    }
    const Bytes key{0x37, 0xFA, 0x21, 0x3D};
    if (isMasked) frame.insert(frame.end(), key.begin(), key.end());
    // The four key bytes are used in turn; XOR with 0 leaves an unmasked payload as it is.
    for (std::size_t i = 0; i < payload.size(); ++i) frame.push_back(payload[i] ^ (isMasked ? key[i % 4] : 0));
    return frame;
}

Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

/// Everything that `reader` finds in `input`, given in pieces of `step` bytes as a socket might bring them.
std::vector<std::pair<Found::Kind, Bytes>> ReadAll(Reader& reader, Bytes input, std::size_t step) {
    std::vector<std::pair<Found::Kind, Bytes>> found;
    // Holds what has arrived but is not yet consumed, so a frame cut by a piece's end is offered
    // again with more bytes behind it.
    Bytes held;
    for (std::size_t offset = 0; offset < input.size(); offset += step) {
        const auto end = std::min(input.size(), offset + step);
        held.insert(held.end(), input.begin() + static_cast<std::ptrdiff_t>(offset),
                    input.begin() + static_cast<std::ptrdiff_t>(end));
        while (true) {
            const auto one = reader.Next(held);
            // A fault is recorded without payload and ends the reading, so it is always the last
            // thing found.
            if (one.kind == Found::Fault) {
                found.emplace_back(Found::Fault, Bytes{});
                return found;
            }
            // More with nothing consumed asks for further bytes. More with bytes consumed is
            // progress without a result yet, so those bytes are dropped and the reader is asked
            // again.
            if (one.kind == Found::More && one.consumed == 0) break;
            if (one.kind != Found::More) found.emplace_back(one.kind, Bytes(one.payload.begin(), one.payload.end()));
            held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(one.consumed));
        }
    }
    return found;
}

TEST(Frames, MessagesComeWholeHoweverTheBytesArriveAndFragmentsAreJoinedAroundControlFrames) {
    const Bytes small{1, 2, 3};
    // Too long for the seven-bit size, so this frame carries the 16-bit one.
    const Bytes large(300, 0xAB);
    // In the first byte 0x80 marks the final fragment and the low four bits are the opcode: 0
    // continues, 2 is binary, 8 closes, 9 is a ping and 10 a pong. The close carries 0x03E8, which
    // is code 1000.
    const auto input = Joined({
        ClientFrame(0x82, small),
        ClientFrame(0x82, large),
        ClientFrame(0x02, {4, 5}),  // the first fragment of a message
        ClientFrame(0x89, {9}),     // a ping between its fragments
        ClientFrame(0x00, {6}),
        ClientFrame(0x80, {7}),  // its last
        ClientFrame(0x8A, {}),
        ClientFrame(0x88, {0x03, 0xE8}),
    });
    // The ping stands before the message whose fragments surround it, because that message is
    // complete only with its last fragment.
    const std::vector<std::pair<Found::Kind, Bytes>> expected{
        {Found::Message, small},        {Found::Message, large}, {Found::Ping, {9}},
        {Found::Message, {4, 5, 6, 7}}, {Found::Pong, {}},       {Found::Close, {0x03, 0xE8}},
    };
    // Steps of one and seven cut through headers; 200 cuts the payload of 300 once.
    for (const std::size_t step : {input.size(), std::size_t{1}, std::size_t{7}, std::size_t{200}}) {
        Reader reader(1000);
        EXPECT_EQ(ReadAll(reader, input, step), expected) << step;
    }
}

TEST(Frames, WhatBreaksTheProtocolOrExceedsTheMostIsAFaultAsSoonAsItsHeaderShowsIt) {
    // One byte more than a control frame may carry.
    const Bytes control126(126);
    // Where the header is written out, 0xFE is the mask bit with 126 and 0xFF the mask bit with
    // 127. The sizes then given, 5 and 256, would fit the next shorter form. 0x03E9 is 1001, one
    // over the reader's 1000, and so are the fragments of 600 and 401 together.
    const std::pair<const char*, Bytes> cases[] = {
        {"unmasked", ClientFrame(0x82, {1}, false)},
        {"an extension's bit", ClientFrame(0xC2, {1})},
        {"text", ClientFrame(0x81, {'a'})},
        {"an unknown opcode", ClientFrame(0x83, {1})},
        {"an unknown control opcode", ClientFrame(0x8B, {})},
        {"a control frame in fragments", ClientFrame(0x09, {})},
        {"a long control frame", ClientFrame(0x89, control126)},
        {"a continuation of nothing", ClientFrame(0x80, {1})},
        {"a new message amid fragments", Joined({ClientFrame(0x02, {1}), ClientFrame(0x82, {2})})},
        {"a long size for a short frame", {0x82, 0xFE, 0x00, 0x05}},
        {"a 64-bit size for a 16-bit frame", {0x82, 0xFF, 0, 0, 0, 0, 0, 0, 0x01, 0x00}},
        // Only its header has come, and that is enough.
        {"a message over the most", {0x82, 0xFE, 0x03, 0xE9}},
        {"fragments over the most", Joined({ClientFrame(0x02, Bytes(600)), ClientFrame(0x80, Bytes(401))})},
    };
    for (const auto& [what, input] : cases) {
        Reader reader(1000);
        const auto found = ReadAll(reader, input, input.size());
        ASSERT_FALSE(found.empty()) << what;
        // Only the last find has to be the fault, as something valid may come before it.
        EXPECT_EQ(found.back().first, Found::Fault) << what;
    }
    Reader reader(1000);
    // Exactly 1000 bytes still pass, so the limit itself is allowed.
    EXPECT_EQ(ReadAll(reader, ClientFrame(0x82, Bytes(1000)), 1000).at(0).first, Found::Message);
}

TEST(Frames, AServersFramesAreUnmaskedWithTheShortestSize) {
    // Sizes lie on both sides of each change of form: 125 is the last in seven bits, 65535 the
    // last in sixteen. Longer sizes take eight bytes, high one first.
    const std::pair<std::size_t, Bytes> cases[] = {
        {0, {0x82, 0}},
        {125, {0x82, 125}},
        {126, {0x82, 126, 0, 126}},
        {65535, {0x82, 126, 0xFF, 0xFF}},
        {65536, {0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const auto& [size, header] : cases) {
        // A byte already there must survive, as Append adds to the end; the header therefore
        // starts at index 1.
        Bytes out{0xEE};
        Append(out, Opcode::Binary, Bytes(size, 0x5A));
        ASSERT_EQ(out.size(), 1 + header.size() + size);
        EXPECT_EQ(Bytes(out.begin() + 1, out.begin() + 1 + static_cast<std::ptrdiff_t>(header.size())), header);
        // An empty frame ends with its header, so there is no payload byte to look at.
        EXPECT_EQ(out.back(), size ? 0x5A : header.back());
    }
    Bytes pong;
    Append(pong, Opcode::Pong, Bytes{1, 2});
    EXPECT_EQ(pong, (Bytes{0x8A, 2, 1, 2}));
}

TEST(Frames, AClientsFramesAreMaskedAndAServersReadBackWholeByTheOtherEnd) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{125}, std::size_t{126}, std::size_t{65536}}) {
        Bytes payload(size);
        for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 7);
        Bytes masked;
        AppendMasked(masked, Opcode::Binary, payload, 0x37FA213D);
        EXPECT_NE(masked[1] & 0x80, 0) << size;
        // The plain start of the payload must appear nowhere in the masked frame. The size check
        // keeps the eight-byte slice within the payload.
        if (size > 8) EXPECT_EQ(std::ranges::search(masked, Bytes(payload.begin(), payload.begin() + 8)).size(), 0);
        // Room for the largest payload, 65536; pieces of five bytes split the longer headers too.
        Reader fromClient(100'000);
        EXPECT_EQ(ReadAll(fromClient, masked, 5),
                  (std::vector<std::pair<Found::Kind, Bytes>>{{Found::Message, payload}}))
            << size;

        Bytes plain;
        Append(plain, Opcode::Binary, payload);
        // Told that a server sends, the reader takes unmasked frames, which it otherwise refuses.
        Reader fromServer(100'000, Sender::Server);
        EXPECT_EQ(ReadAll(fromServer, plain, 5),
                  (std::vector<std::pair<Found::Kind, Bytes>>{{Found::Message, payload}}))
            << size;
    }

    // Each end refuses the other's kind of frame.
    Bytes ping;
    AppendMasked(ping, Opcode::Ping, Bytes{1}, 0x01020304);
    Reader fromServer(1000, Sender::Server);
    EXPECT_EQ(ReadAll(fromServer, ping, ping.size()).at(0).first, Found::Fault);
    Bytes pong;
    Append(pong, Opcode::Pong, Bytes{1});
    Reader fromClient(1000);
    EXPECT_EQ(ReadAll(fromClient, pong, pong.size()).at(0).first, Found::Fault);
}

TEST(Frames, TheUpgradeIsAnsweredWithTheKeysDigestAndOnlyAKeyIsAnswered) {
    // This pair is the WebSocket standard's own example.
    EXPECT_EQ(AcceptKeyOf("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
    // One character short, one too many, one outside the base64 alphabet, and a line break in
    // place of the padding that keeps the length at 24. Each gives an empty answer.
    for (const auto* key : {"", "dGhlIHNhbXBsZSBub25jZQ=", "dGhlIHNhbXBsZSBub25jZQ==x",
                            "dGhlIHNhbXBsZSBub25jZ!==", "dGhlIHNhbXBsZSBub25jZQ\r\n"}) {
        EXPECT_EQ(AcceptKeyOf(key), "") << key;
    }
}

}  // namespace
}  // namespace orvale::protocol::frames
