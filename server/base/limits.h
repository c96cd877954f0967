#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "server/base/budget.h"

namespace orvale::server {

/// Every bound on what a client can make the server do or hold. Those on sizes of messages are the protocol's.
struct Limits {
    using Duration = std::chrono::milliseconds;

    /// What a server of 1 GB holds, at about 30 KB a signed-in player and 49 KB a stranger in its handshake.
    std::size_t connections = 30'000;
    std::size_t connectionsPerOrigin = 64;
    /// For each IPv6 /48, whose /64s are cheap to multiply.
    std::size_t connectionsPerSite = 256;
    /// Connections whose player has not signed in. Past this, the oldest of those from the origin or IPv6 /48 that has
    /// the most is closed for the newest.
    std::size_t strangerConnections = 2'000;
    /// Until a connection has said something, it costs little; it must then finish its TLS handshake within this.
    Duration handshakeWithin = std::chrono::seconds(5);
    /// TLS handshakes for one origin and one IPv6 /48, each of which costs the server about a millisecond of processor
    /// time. Beyond this a connection is closed instead.
    Allowance handshakes{.perOrigin = {.burst = 20, .perSecond = 5}, .perSite = {.burst = 60, .perSecond = 15}};
    /// A TLS client's hello, which must also come in the record that it begins. Beyond this the connection is closed.
    std::size_t helloBytes = 8 * 1024;

    std::size_t httpHeaderBytes = 8 * 1024;
    std::size_t httpBodyBytes = 4 * 1024;
    /// For a TLS handshake, for a whole request, and for each block of an answer.
    Duration httpTimeout = std::chrono::seconds(15);
    /// Requests to the web API and for content files, for one origin and one IPv6 /48. Beyond this they are answered
    /// 429 and the connection is closed. A game's first start fetches some 440 files, and the players of a household
    /// share an address, so the burst lets four of them start at once.
    Allowance webRequests{.perOrigin = {.burst = 2000, .perSecond = 50}, .perSite = {.burst = 6000, .perSecond = 150}};

    /// A silent socket is pinged after half of this.
    Duration socketSilence = std::chrono::seconds(20);
    Duration signInWithin = std::chrono::seconds(30);
    Duration seatKeptFor = std::chrono::seconds(45);

    /// With this much unsent, a client's unreliable datagrams are dropped; with the second, the client is.
    std::size_t congestedBytes = 64 * 1024;
    std::size_t unsentBytes = 512 * 1024;
    /// An unreliable datagram that has waited this long to be written is dropped instead.
    Duration staleDatagram = std::chrono::milliseconds(100);

    /// Requests from one account and one origin, on whichever sockets. Beyond this they are answered
    /// `TooManyRequests`, but signing out never is. An origin's may be the `connectionsPerOrigin` players of a
    /// household or a carrier's shared address, each writing its heartbeat every 3 s.
    Allowance requests{.perAccount = {.burst = 200, .perSecond = 20},
                       .perOrigin = {.burst = 400, .perSecond = 40},
                       .perSite = {.burst = 1200, .perSecond = 120}};
    /// The bytes of the notices that one account's and one origin's requests make the server send at once, on whichever
    /// sockets. While they are beyond this, further requests are answered `TooManyRequests`.
    Allowance noticeBytes{.perAccount = {.burst = 2 * 1024 * 1024, .perSecond = 512 * 1024},
                          .perOrigin = {.burst = 2 * 1024 * 1024, .perSecond = 512 * 1024},
                          .perSite = {.burst = 6 * 1024 * 1024, .perSecond = 1536 * 1024}};
    /// The lobby notices that a member is sent of what others change. Beyond this they are held, merged into what
    /// changed, and sent together once the member's rate allows.
    Rate notices{.burst = 10, .perSecond = 4};
    /// The bytes of relayed messages that may wait for a member to be told that their senders joined. Beyond this it is
    /// sent at once all that is held for it, and then the messages.
    std::size_t waitingBytes = 64 * 1024;
    /// Beyond this a socket is closed. Each message counts `messageOverhead` more than its size.
    Rate receivedBytes{.burst = 2 * 1024 * 1024, .perSecond = 512 * 1024};
    std::size_t messageOverhead = 256;
    /// Beyond these a socket is closed: a TLS KeyUpdate makes the server derive new keys, and a WebSocket ping or pong
    /// costs a frame that no message budget counts, a ping an answer as well.
    Rate keyUpdates{.burst = 5, .perSecond = 1.0 / 12};
    /// Beyond this a connection is closed: each TLS record costs a decryption however little it holds, so a message
    /// written a byte to a record costs the server far more than its bytes, which are all that the budgets above count.
    /// A player sends a few hundred a second at most.
    Rate records{.burst = 8192, .perSecond = 2048};
    Rate controlFrames{.burst = 10, .perSecond = 1.0 / 2};
    /// What one connection's read turn handles at most before the others on its loop have theirs: TLS records, and
    /// time.
    std::size_t turnRecords = 64;
    Duration turnTime = std::chrono::milliseconds(1);

    /// Rows added to the database for one origin and one IPv6 /48, whose /64s are cheap to multiply.
    Allowance newRecords{.perOrigin = {.burst = 20, .perSecond = 1.0 / 60},
                         .perSite = {.burst = 60, .perSecond = 1.0 / 20}};
    /// Wrong passwords, in whichever lobbies. The budget is checked before the password is.
    Allowance guesses{.perAccount = {.burst = 5, .perSecond = 1.0 / 30},
                      .perOrigin = {.burst = 5, .perSecond = 1.0 / 30},
                      .perSite = {.burst = 20, .perSecond = 1.0 / 10}};
    /// Wrong passwords for one lobby from everybody. Beyond this those who have guessed wrong there
    /// `wrongGuessesHeldBack` times are held back, and the others may still try.
    Rate guessesPerLobby{.burst = 10, .perSecond = 1.0 / 15};
    std::size_t wrongGuessesHeldBack = 3;
    /// Those remembered as having guessed wrong in one lobby. Beyond this the lobby's limit holds back those it does
    /// not remember only while their budget for guesses has not rested.
    std::size_t guessersPerLobby = 1024;
    /// Searches for lobbies, whether they find one or not. A room code is six digits.
    Allowance lookups{.perAccount = {.burst = 20, .perSecond = 1},
                      .perOrigin = {.burst = 20, .perSecond = 1},
                      .perSite = {.burst = 60, .perSecond = 1.5}};
};

}  // namespace orvale::server
