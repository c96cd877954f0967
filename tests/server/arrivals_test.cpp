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
