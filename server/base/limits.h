#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "server/base/rate_limit.h"

namespace orvale::server {

/// Where a connection comes from: an IPv4 address or an IPv6 /64.
struct Origin {
    std::string network;
    /// The server's own machine, which is spared the limits on connections and records per origin.
    bool isLocal = false;
};

/// Every bound on what a client can make the server do or hold. Those on sizes of messages are the protocol's.
struct Limits {
    using Duration = std::chrono::milliseconds;

    std::size_t connections = 16'000;
    std::size_t connectionsPerOrigin = 64;

    std::size_t httpHeaderBytes = 8 * 1024;
    std::size_t httpBodyBytes = 4 * 1024;
    /// For a TLS handshake, for a whole request, and for each block of an answer.
    Duration httpTimeout = std::chrono::seconds(15);

    /// A silent socket is pinged after half of this.
    Duration socketSilence = std::chrono::seconds(20);
    Duration signInWithin = std::chrono::seconds(30);
    Duration seatKeptFor = std::chrono::seconds(45);

    /// With this much unsent, a client's unreliable datagrams are dropped; with the second, the client is.
    std::size_t congestedBytes = 64 * 1024;
    std::size_t unsentBytes = 512 * 1024;

    /// Beyond this a socket's requests are answered `TooManyRequests`.
    Rate requests{.burst = 200, .perSecond = 20};
    /// Beyond this a socket is closed. Each message counts `messageOverhead` more than its size.
    Rate receivedBytes{.burst = 2 * 1024 * 1024, .perSecond = 512 * 1024};
    std::size_t messageOverhead = 256;

    /// Rows added to the database for one origin.
    Rate newRecords{.burst = 20, .perSecond = 1.0 / 60};
    /// Wrong passwords for one lobby, from one origin and from everybody.
    Rate guessesPerOrigin{.burst = 5, .perSecond = 1.0 / 10};
    Rate guessesPerLobby{.burst = 30, .perSecond = 1.0 / 3};
};

}  // namespace orvale::server
