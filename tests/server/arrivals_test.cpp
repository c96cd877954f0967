#include "server/net/arrivals.h"

#include <array>
#include <optional>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/raw_socket.h"

namespace orvale::server {
namespace {

using namespace std::chrono_literals;

TEST(Arrivals, WhatWasReadHadArrivedByTheFirstReadingThatHadReceivedAsMuch) {
    Arrivals arrivals;
    const Time start;
    struct Reading {
        std::chrono::milliseconds at;
        std::uint64_t received;
        std::uint64_t unread;
        std::chrono::milliseconds arrivedBy;
    };
    // A backlog builds up, is read down, and is gone.
    const std::vector<Reading> readings{
        {0ms, 100, 0, 0ms},      // All read.
        {10ms, 300, 150, 10ms},  // 150 read: more than the 100 received at 0 ms.
        {20ms, 500, 300, 10ms},  // 200 read, all of it received by 10 ms.
        {30ms, 700, 400, 10ms},  // 300 read.
        {40ms, 700, 150, 30ms},  // 550 read: more than the 500 received at 20 ms.
        {50ms, 900, 0, 50ms},    // All read.
    };
    for (const auto& [at, received, unread, arrivedBy] : readings) {
        EXPECT_EQ(arrivals.ArrivedBy(start + at, received, unread), start + arrivedBy) << at;
    }
}

/// A connection whose sender sent 100 bytes every 20 ms from `start`, each read at once and stamped, for a second.
struct SteadySender {
    SteadySender() {
        for (auto at = 0ms; at <= 1000ms; at += 20ms) {
            received += 100;
            EXPECT_EQ(arrivals.ArrivedBy(start + at, received, 0, start + at, &loop), start + at);
        }
    }

    Arrivals arrivals;
    LoopDelay loop;
    const Time start;
    const Time last = start + 1000ms;
    std::uint64_t received = 0;
};

/// A `SteadySender`; then a stall, after which ten of its messages are waiting together under the stamp of
/// the latest, read one at a time.
TEST(Arrivals, WhatCameTogetherUnderOneStampIsSpreadAtTheSendersPaceWithinWhatTheCountsAndTheLoopAllow) {
    struct Case {
        const char* what;
        bool isStamped;
        /// What the loop's other connections found empty have lately waited.
        std::vector<std::chrono::milliseconds> loopNoted;
        /// Of what is read after the stall, the first message and the second, by when the loop reads them.
        std::chrono::milliseconds firstAt, secondAt;
        /// When the estimate says that they arrived, from the last message read before the stall.
        std::chrono::milliseconds first, second;
    };
    const std::vector<Case> cases{
        // They came at 20 and 40 ms, and so waited over the hub's 100 ms.
        {"behind a loop that is slow for all", true, {150ms, 160ms, 140ms}, 200ms, 210ms, 19ms, 37ms},
        {"on a loop that has seen nothing else", true, {}, 200ms, 210ms, 19ms, 37ms},
        // They may have been sent together, just before the loop saw them: by the stamp, or no longer before the
        // first was read than twice the middle of what the loop noted, the first's own wait among them.
        {"on a loop that keeps up", true, {1ms, 0ms, 2ms}, 200ms, 210ms, 196ms, 196ms},
        {"on a loop where others waited 35-45 ms", true, {40ms, 35ms, 45ms}, 200ms, 210ms, 110ms, 110ms},
        // Without a stamp, only the reading at the first read tells, and the second had come by it.
        {"without a stamp", false, {150ms}, 200ms, 210ms, 200ms, 200ms},
    };
    for (const auto& test : cases) {
        auto [arrivals, loop, start, last, received] = SteadySender();
        for (const auto waited : test.loopNoted) loop.Note(last + 100ms, waited);
        const auto stamp = test.isStamped ? std::optional(last + 199ms) : std::nullopt;
        received += 1000;
        const auto first = arrivals.ArrivedBy(last + test.firstAt, received, 900, stamp, &loop);
        const auto second = arrivals.ArrivedBy(last + test.secondAt, received, 800, stamp, &loop);
        EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(first - last), test.first) << test.what;
        EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(second - last), test.second) << test.what;
    }
}

TEST(Arrivals, WhatTheLoopToldWhenTheBacklogBeganStillHoldsOnceItHasForgottenIt) {
    auto [arrivals, loop, start, last, received] = SteadySender();
    for (const auto waited : {150ms, 160ms, 140ms}) loop.Note(last + 100ms, waited);
    const auto stamp = last + 199ms;
    received += 1000;
    arrivals.ArrivedBy(last + 200ms, received, 900, stamp, &loop);
    // The loop has noted nothing for over a second when the third message, which came at 60 ms, is read.
    EXPECT_LE(arrivals.ArrivedBy(last + 1300ms, received, 700, stamp, &loop), last + 60ms);
}

TEST(Arrivals, APaceFromBeforeASilenceIsNotSpreadOver) {
    auto [arrivals, loop, start, last, received] = SteadySender();
    // Three seconds later, five messages at once, while the loop's others have waited long: taken as stamped.
    const auto stamp = start + 4000ms;
    loop.Note(stamp, 1s);
    EXPECT_EQ(arrivals.ArrivedBy(stamp + 5ms, received += 500, 400, stamp, &loop), stamp);
}

TEST(Arrivals, TheLoopsDelayIsTheMiddleOfWhatWasNotedInTheLastSecond) {
    LoopDelay loop;
    const Time start = Time{} + std::chrono::hours(1);
    EXPECT_EQ(loop.Lately(start), Clock::duration{});
    // One sender's long wait does not make the loop seem slow.
    for (const auto waited : {10ms, 400ms, 20ms, 30ms, 15ms}) loop.Note(start, waited);
    EXPECT_EQ(loop.Lately(start + 100ms), 20ms);
    loop.Note(start + 600ms, 50ms);
    loop.Note(start + 600ms, 60ms);
    EXPECT_EQ(loop.Lately(start + 700ms), 30ms);
    EXPECT_EQ(loop.Lately(start + 1200ms), 60ms);
    EXPECT_EQ(loop.Lately(start + 1700ms), Clock::duration{});
}

/// Both ends of a loopback connection.
struct Connection {
    Connection() {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        client.emplace(RawSocket::ConnectTo(ntohs(address.sin_port)));
        server = accept(listener, nullptr, nullptr);
        close(listener);
    }
    ~Connection() { close(server); }

    void AwaitBytes() const {
        pollfd readable{.fd = server, .events = POLLIN, .revents = 0};
        poll(&readable, 1, -1);
    }

    std::optional<RawSocket> client;
    int server = -1;
};

TEST(Arrivals, TheSystemTellsWhenWhatIsReadArrivedOnceAskedTo) {
    for (const bool stamped : {true, false}) {
        const Connection connection;
        if (stamped) Arrivals::Stamp(connection.server);
        std::array<char, 16> into{};
        std::optional<Time> arrivedBy;
        EXPECT_EQ(Arrivals::Receive(connection.server, into.data(), into.size(), arrivedBy), -1);
        // The system turns its stamps on a moment after the first socket of all asks for them, and what arrives
        // before that is not stamped.
        for (int tries = 0; stamped && !arrivedBy && tries < 1000; ++tries) {
            connection.client->Write("-");
            connection.AwaitBytes();
            Arrivals::Receive(connection.server, into.data(), into.size(), arrivedBy);
        }
        arrivedBy.reset();

        const auto before = Clock::now();
        connection.client->Write("first");
        connection.AwaitBytes();
        EXPECT_EQ(Arrivals::Receive(connection.server, into.data(), 2, arrivedBy), 2);
        EXPECT_EQ(arrivedBy.has_value(), stamped);
        // The stamp is on the wall clock, which a few microseconds may separate from this one.
        if (arrivedBy) EXPECT_THAT(*arrivedBy, testing::AllOf(testing::Ge(before - 1ms), testing::Le(Clock::now())));
        EXPECT_EQ(Arrivals::Receive(connection.server, into.data(), into.size(), arrivedBy), 3);
        EXPECT_EQ(std::string_view(into.data(), 3), "rst");
    }
}

}  // namespace
}  // namespace orvale::server
