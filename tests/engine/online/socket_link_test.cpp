#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/online/link.h"
#include "protocol/websocket_frames.h"
#include "tests/support/raw_socket.h"

namespace orvale::online {
namespace {

using namespace std::chrono_literals;
using namespace protocol::frames;
using protocol::Bytes;
using Clock = std::chrono::steady_clock;

std::string Text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}
Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A server's end that answers the upgrade and then frames by hand, over plain TCP.
class OnlineSocketLink : public testing::Test {
protected:
    OnlineSocketLink() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(_listener, 4) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        _connector = SocketConnector({.secure = false, .host = "127.0.0.1", .port = ntohs(address.sin_port)});
    }

    ~OnlineSocketLink() override { close(_listener); }

    std::unique_ptr<Link> Connect() { return _connector->Connect(); }

    /// Takes the link's connection and its upgrade, answered with the digest of `key`, or of the link's own key.
    RawSocket Accept(std::string key = {}) {
        RawSocket connection(accept(_listener, nullptr, nullptr));
        const auto request = connection.ReadUntil("\r\n\r\n");
        EXPECT_THAT(request, testing::StartsWith("GET /online/"));
        const auto at = request.find("Sec-WebSocket-Key: ") + 19;
        if (key.empty()) key = request.substr(at, request.find("\r\n", at) - at);
        connection.Write(
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            AcceptKeyOf(key) + "\r\n\r\n");
        return connection;
    }

    /// The next frame that the link sent: its kind and its payload, unmasked. It must have been masked.
    static std::pair<Reader::Found::Kind, Bytes> NextFrame(const RawSocket& connection) {
        auto frame = BytesOf(connection.Read(2));
        if (frame.size() < 2) return {Reader::Found::Close, BytesOf("(the link hung up)")};
        std::size_t length = frame[1] & 0x7F;
        const std::size_t extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        const auto size = BytesOf(connection.Read(extra));
        frame.insert(frame.end(), size.begin(), size.end());
        if (extra > 0) length = 0;
        for (const auto byte : size) length = length << 8 | byte;
        const auto rest = BytesOf(connection.Read(4 + length));
        frame.insert(frame.end(), rest.begin(), rest.end());
        Reader reader(frame.size());
        const auto found = reader.Next(frame);
        return {found.kind, Bytes(found.payload.begin(), found.payload.end())};
    }

    static std::string Framed(Opcode opcode, std::string_view payload, bool isFinal = true) {
        std::vector<std::uint8_t> out;
        Append(out, opcode, BytesOf(payload));
        if (!isFinal) out[0] &= 0x7F;
        return Text(out);
    }

    /// The link's messages until `count` have come or it fails, and then its failure.
    static std::pair<std::vector<std::string>, std::optional<std::string>> Await(Link& link, std::size_t count) {
        std::vector<std::string> messages;
        for (const auto limit = Clock::now() + 20s; Clock::now() < limit; std::this_thread::sleep_for(1ms)) {
            while (const auto message = link.Receive()) messages.push_back(Text(*message));
            if (const auto failure = link.Failure()) return {messages, failure};
            if (messages.size() >= count) break;
        }
        return {messages, std::nullopt};
    }

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::unique_ptr<Connector> _connector;
};

TEST_F(OnlineSocketLink, WhatIsSentBeforeItOpensWaitsAndALinkLetGoLetsOutAllThatWasSentInOrder) {
    const std::string large(70'000, 'x');
    auto link = Connect();
    link->Send(BytesOf("first"));
    link->Send(BytesOf(large));
    const auto server = Accept();
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf("first")));
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf(large)));

    for (int n = 0; n < 200; ++n) link->Send(BytesOf(std::to_string(n)));
    link.reset();
    for (int n = 0; n < 200; ++n)
        ASSERT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf(std::to_string(n))));
    EXPECT_EQ(server.ReadToEnd(), "");
}

TEST_F(OnlineSocketLink, FramesThatComeTogetherOrInFragmentsAreAllReadAndPingsAnswered) {
    auto link = Connect();
    const auto server = Accept();
    const std::string large(300'000, 'y');
    server.Write(Framed(Opcode::Ping, "7") + Framed(Opcode::Binary, "a") + Framed(Opcode::Binary, large) +
                 Framed(Opcode::Binary, "b", false) + Framed(Opcode::Ping, "8") + Framed(Opcode::Continuation, "c"));
    const auto [messages, failure] = Await(*link, 3);
    EXPECT_EQ(messages, (std::vector<std::string>{"a", large, "bc"}));
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Pong, BytesOf("7")));
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Pong, BytesOf("8")));
}

TEST_F(OnlineSocketLink, AWrongUpgradeABrokenFrameOrATooLongMessageEndsTheLinkAfterWhatCameBefore) {
    const std::string tooLong(protocol::MaxServerMessageBytes + 1, 'z');
    const std::pair<const char*, std::string> cases[] = {
        {"masked",
         [] {
             std::vector<std::uint8_t> out;
             AppendMasked(out, Opcode::Binary, BytesOf("m"), 1);
             return Text(out);
         }()},
        {"too long", Framed(Opcode::Binary, tooLong)},
        {"text", Framed(Opcode::Text, "t")},
        {"closed", Framed(Opcode::Close, "\x03\xE8")},
    };
    for (const auto& [what, frame] : cases) {
        auto link = Connect();
        const auto server = Accept();
        server.Write(Framed(Opcode::Binary, "before") + frame);
        const auto [messages, failure] = Await(*link, 2);
        EXPECT_EQ(messages, std::vector<std::string>{"before"}) << what;
        EXPECT_NE(failure, std::nullopt) << what;
    }

    auto link = Connect();
    const auto server = Accept("dGhlIHNhbXBsZSBub25jZQ==");
    link->Send(BytesOf("never"));
    const auto [messages, failure] = Await(*link, 1);
    EXPECT_THAT(failure, testing::Optional(testing::HasSubstr("refused")));
    EXPECT_EQ(server.ReadToEnd(), "");
}

TEST_F(OnlineSocketLink, ADatagramThatWaitedBehindAServerNotReadingIsDroppedAndNothingElse) {
    auto link = Connect();
    const auto server = Accept();
    // Far more than the system holds for a connection whose other end does not read.
    const std::string large(200'000, 'x');
    std::vector<std::string> reliable;
    for (int n = 0; n < 3; ++n) {
        reliable.push_back(std::to_string(n) + large);
        link->Send(BytesOf(reliable.back()));
    }
    for (int n = 0; n < 5; ++n) {
        link->SendDatagram(BytesOf("stale " + std::to_string(n)));
        reliable.push_back("after " + std::to_string(n));
        link->Send(BytesOf(reliable.back()));
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(link->DroppedDatagrams(), 0U);

    for (const auto& message : reliable)
        ASSERT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf(message)));
    EXPECT_EQ(link->DroppedDatagrams(), 5U);
    // Once the link keeps up again, a datagram goes as any message does.
    link->SendDatagram(BytesOf("fresh"));
    link->Send(BytesOf("last"));
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf("fresh")));
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf("last")));
    EXPECT_EQ(link->DroppedDatagrams(), 5U);
}

TEST_F(OnlineSocketLink, SmallMessagesWrittenAtOnceAndTheRestLeftToTheSocketsThreadKeepOneOrderBothWays) {
    auto link = Connect();
    const auto server = Accept();
    server.Write(Framed(Opcode::Binary, "open"));
    ASSERT_EQ(Await(*link, 1).first, std::vector<std::string>{"open"});

    // Small messages go at once while the system takes them, in part at the last; every 50th is too large for that
    // and goes by the socket's thread. The server reads nothing at first, so the system soon takes no more and the
    // rest wait. After the first 600 they are smaller, so that what waits stays within the link's bound.
    const auto message = [](int n) {
        return std::to_string(n) + std::string(n % 50 == 0 ? 6'000 : n % 7 * (n < 600 ? 300 : 1), '.');
    };
    // Sent a few at a time, as a game's thread sends, so that most go at once.
    int sent = 0;
    for (; sent < 600; ++sent) {
        link->Send(BytesOf(message(sent)));
        if (sent % 10 == 9) std::this_thread::sleep_for(1ms);
    }

    std::vector<std::string> heard;
    {
        const std::jthread serverReads([&] {
            for (int n = 0; n < 2'600; ++n)
                ASSERT_EQ(NextFrame(server), std::pair(Reader::Found::Message, BytesOf(message(n))));
        });
        // Then the server reads and writes while the link is sent to, so that a sender often finds the socket's
        // thread reading.
        const std::jthread serverWrites([&] {
            for (int n = 0; n < 2'000; ++n) server.Write(Framed(Opcode::Binary, std::to_string(n)));
        });
        for (; sent < 2'600; ++sent) {
            link->Send(BytesOf(message(sent)));
            while (const auto bytes = link->Receive()) heard.push_back(Text(*bytes));
            if (sent % 10 == 9) std::this_thread::sleep_for(1ms);
        }
    }
    const auto [rest, failure] = Await(*link, 2'000 - heard.size());
    heard.insert(heard.end(), rest.begin(), rest.end());
    ASSERT_EQ(heard.size(), 2'000U);
    for (std::size_t n = 0; n < heard.size(); ++n) ASSERT_EQ(heard[n], std::to_string(n));
    EXPECT_EQ(failure, std::nullopt);
}

TEST_F(OnlineSocketLink, ASilentServerIsPingedAfterFiveSecondsAndGivenUpAfterTen) {
    auto link = Connect();
    const auto server = Accept();
    const auto start = Clock::now();
    EXPECT_EQ(NextFrame(server), std::pair(Reader::Found::Ping, Bytes{}));
    EXPECT_GE(Clock::now() - start, 4900ms);
    const auto [messages, failure] = Await(*link, 1);
    EXPECT_THAT(failure, testing::Optional(testing::HasSubstr("silent")));
    EXPECT_GE(Clock::now() - start, 9900ms);
}

}  // namespace
}  // namespace orvale::online
