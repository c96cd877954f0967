#include "server/net/arrivals.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace orvale::server
