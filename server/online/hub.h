#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "protocol/messages.h"
#include "server/base/limits.h"
#include "server/base/log.h"
#include "server/base/read_mostly_mutex.h"
#include "server/base/store.h"
#include "server/online/accounts.h"
#include "server/online/lobbies.h"
#include "server/online/notice_pace.h"

namespace orvale::server {

/// The hub's way to one client. Neither call may block, or call back into the hub.
class Outlet {
public:
    virtual ~Outlet() = default;

    /// A message that `mayDrop` is left out when the client is falling behind.
    virtual void Send(protocol::Bytes message, bool mayDrop) = 0;
    /// An unreliable datagram, which has been on its way since `since` at the latest.
    virtual void SendUnreliable(protocol::Bytes message, Time /*since*/) { Send(std::move(message), true); }
    /// Closes the socket once what was sent has gone out.
    virtual void Close() = 0;
    /// A player has signed in on it.
    virtual void SignedIn() {}
    /// Its player has signed out, and left it with what remains of its time to sign in again.
    virtual void SignedOut() {}
    /// Its player is seated in the lobby of `fellow`'s, so that the two had best be served together. Called during the
    /// `Receive` of the request that seated it.
    virtual void Accompany(Outlet& /*fellow*/) {}
};

/// The online service without its sockets: takes each client's messages, answers requests, spreads lobby notices and
/// relays datagrams. A client that breaks the protocol is closed. Any thread may call.
class Hub {
public:
    using SessionId = std::uint64_t;

    Hub(Store& store, const Limits& limits, Log log);

    SessionId Open(std::shared_ptr<Outlet> outlet, Origin origin, Time now);
    void Receive(SessionId id, std::span<const std::uint8_t> bytes, Time now) { Receive(id, bytes, now, now); }
    /// The bytes had arrived by `arrived`, which tells how long a datagram among them has waited to be read.
    void Receive(SessionId id, std::span<const std::uint8_t> bytes, Time now, Time arrived);
    /// The socket is gone. Its player's seat is kept for a while, in case it comes back.
    void Lose(SessionId id, Time now);
    /// Lets go of every outlet, ahead of the destruction of their sockets.
    void LoseAll();
    /// Ends what has run out of time. To be called about once a second.
    void Sweep(Time now);

    /// How many sessions, absent players and lobbies are held in memory.
    std::size_t HeldCount() const;

private:
    using User = protocol::ProductUserId;

    struct Session;

    /// Where the session's last datagram went, while nothing that decides it has changed: a datagram to the same peer
    /// goes the same way without being looked up again. Only the session's own datagrams touch it.
    struct Route {
        /// The hub's `_routesMade` when it was found; 0 for none.
        std::uint64_t made = 0;
        std::string peer;
        /// None if datagrams to that peer are let go.
        Session* recipient = nullptr;
        /// The recipient has yet to be told that the sender joined, so a reliable datagram waits for that notice and an
        /// unreliable one is let go, as the recipient would not take it.
        bool waits = false;
    };

    struct Session {
        SessionId id;
        std::shared_ptr<Outlet> outlet;
        Origin origin;
        RateLimit receivedBytes;
        Time anonymousSince;
        User user;
        Route route;
    };

    struct Absence {
        Time since;
        bool wasKicked = false;
    };

    void Answer(Session& session, const protocol::Request& request, Time now);
    protocol::Result Perform(Session& session, const protocol::Call& call, protocol::Reply& reply, Time now);
    protocol::Result SignIn(Session& session, const protocol::SignIn& signIn, protocol::Reply& reply, Time now);
    void SignOut(Session& session);
    enum class Passage {
        /// Passed on, or let go.
        Done,
        /// To wait, with the lock held alone, for the notice that its sender joined.
        Waits,
        /// The sender broke the protocol.
        Refused,
    };

    /// Needs the lock only shared.
    Passage Relay(Session& sender, const protocol::PeerMessageView& message, Time arrived) const;
    /// Holds a reliable datagram until its recipient has been told that its sender joined, and sends it then.
    void Hold(Session& sender, const protocol::PeerMessageView& message, Time now);
    /// Sends the datagrams that waited for recipients that have now been told of their senders.
    void SendWaiting();
    /// Where a datagram from the sender to `peer` goes, if anywhere.
    Session* RecipientOf(const Session& sender, std::string_view peer) const;
    /// Holds the lock alone. Whatever is done so may change where a datagram goes, so the routes found before are
    /// no longer followed.
    [[nodiscard]] std::unique_lock<ReadMostlyMutex> Change() {
        std::unique_lock lock(_mutex);
        ++_routesMade;
        return lock;
    }
    /// Tells the member's fellows at once that its socket is gone, or back.
    void TellLink(const User& member, bool isUp);
    /// Asks the session's outlet to join that of a fellow member of its lobby.
    void Gather(Session& session);
    /// Sends the notices of the changes made, of which those to `cause` come of its own request, and those held that
    /// may now go. Gives the bytes sent of the first.
    std::size_t SpreadNotices(const User& cause, Time now);
    /// Gives the bytes sent.
    std::size_t Deliver(std::vector<NoticePace::Letter> letters, bool onlyToMembers);
    void Expel(Session& session, Time now);
    void Forget(Session& session, Time now);

    const Limits _limits;
    const Log _log;
    /// Shared by relayed datagrams; held alone by everything else.
    mutable ReadMostlyMutex _mutex;
    Accounts _accounts;
    Lobbies _lobbies;
    Budget _lookups;
    Budget _requests;
    Budget _noticeBytes;
    NoticePace _pace;
    SessionId _lastId = 0;
    /// Routes found before it last changed are no longer followed. Changed only with the lock held alone.
    std::uint64_t _routesMade = 1;
    std::unordered_map<SessionId, Session> _sessions;
    std::unordered_map<User, Session*> _present;
    std::unordered_map<User, Absence> _absent;
    /// By recipient, the datagrams that wait for it to be told that their senders joined, in the order they came.
    struct Waiting {
        std::vector<std::pair<User, protocol::Bytes>> datagrams;
        std::size_t bytes = 0;
    };
    std::unordered_map<User, Waiting> _waiting;
};

}  // namespace orvale::server
