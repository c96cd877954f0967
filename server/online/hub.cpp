/*
 * Keeps the clients' sessions, answers their requests and relays datagrams between members of a
 * lobby. Receive is the way in: a datagram goes to Relay under the shared lock, a request through
 * Answer and Perform under the lock from Change. SpreadNotices then paces out the notices that the
 * lobbies gathered, followed by the datagrams that had to wait for them. A player is in _present
 * while its session is signed in, and in _absent while only its seat is kept.
 */
#include "server/online/hub.h"

#include <exception>
#include <shared_mutex>
#include <utility>
#include <variant>
#include <vector>

namespace orvale::server {

using namespace protocol;

namespace {

// Joins the lambdas into one visitor, so a kind of Call that none of them takes fails to compile.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

bool NeedsSignIn(const Call& call) {
    return !std::holds_alternative<SignIn>(call) && !std::holds_alternative<Identify>(call);
}

}  // namespace

Hub::Hub(Store& store, const Limits& limits, Log log)
    : _limits(limits),
      _log(std::move(log)),
      _accounts(store, limits),
      _lobbies(limits),
      _lookups(limits.lookups),
      _requests(limits.requests),
      _noticeBytes(limits.noticeBytes),
      _pace(limits.notices) {}

Hub::SessionId Hub::Open(std::shared_ptr<Outlet> outlet, Origin origin, Time now) {
    const auto lock = Change();
    const auto id = ++_lastId;
    _sessions.try_emplace(id, Session{.id = id,
                                      .outlet = std::move(outlet),
                                      .origin = std::move(origin),
                                      .receivedBytes = RateLimit(_limits.receivedBytes),
                                      .anonymousSince = now});
    return id;
}

void Hub::Receive(SessionId id, std::span<const std::uint8_t> bytes, Time now, Time arrived) {
    const auto cost = static_cast<double>(bytes.size() + _limits.messageOverhead);

    // A datagram changes nothing that the hub holds but its sender's own budget and route, which only the sender's
    // socket touches, so the datagrams of all sockets are relayed side by side. It is passed on from the bytes
    // received, without being decoded.
    if (const auto datagram = ViewClientPeerMessage(bytes)) {
        auto passage = Passage::Refused;
        {
            const std::shared_lock lock(_mutex);
            const auto found = _sessions.find(id);
            if (found == _sessions.end()) return;
            if (found->second.receivedBytes.TrySpend(now, cost)) passage = Relay(found->second, *datagram, arrived);
            if (passage == Passage::Done) return;
        }
        if (passage == Passage::Waits) {
            const std::unique_lock lock(_mutex);
            if (const auto found = _sessions.find(id); found != _sessions.end()) Hold(found->second, *datagram, now);
            return;
        }
        // Expelling alters the session table, so the shared lock had to be let go first.
        const auto lock = Change();
        if (const auto found = _sessions.find(id); found != _sessions.end()) Expel(found->second, now);
        return;
    }

    // Decoded before the lock is taken, so that a long message holds up nobody else.
    const auto message = DecodeClientMessage(bytes);
    const auto lock = Change();
    const auto found = _sessions.find(id);
    if (found == _sessions.end()) return;
    auto& session = found->second;
    const auto* request = message ? std::get_if<Request>(&*message) : nullptr;
    if (!request || !session.receivedBytes.TrySpend(now, cost)) return Expel(session, now);
    Answer(session, *request, now);
}

void Hub::Lose(SessionId id, Time now) {
    const auto lock = Change();
    if (const auto found = _sessions.find(id); found != _sessions.end()) Forget(found->second, now);
}

void Hub::LoseAll() {
    const auto lock = Change();
    while (!_sessions.empty()) Forget(_sessions.begin()->second, Clock::now());
}

void Hub::Sweep(Time now) {
    const auto lock = Change();
    // Collected first, because Expel erases from _sessions and would invalidate the iterator of
    // the loop.
    std::vector<Session*> loitering;
    for (auto& [id, session] : _sessions) {
        if (!session.user.IsValid() && now - session.anonymousSince >= _limits.signInWithin)
            loitering.push_back(&session);
    }
    for (auto* session : loitering) Expel(*session, now);

    std::erase_if(_absent, [&](const auto& entry) {
        // With seatKeptFor at 60 seconds, an absence of 59 seconds keeps its seat and one of
        // exactly 60 loses it.
        if (now - entry.second.since < _limits.seatKeptFor) return false;
        _lobbies.Unseat(entry.first, LobbyMemberStatus::Disconnected);
        return true;
    });
    SpreadNotices({}, now);
}

std::size_t Hub::HeldCount() const {
    const std::shared_lock lock(_mutex);
    return _sessions.size() + _absent.size() + _lobbies.Count() + _pace.Count() + _waiting.size();
}

void Hub::Answer(Session& session, const Request& request, Time now) {
    Reply reply{.id = request.id};
    try {
        reply.result = Perform(session, request.call, reply, now);
    } catch (const std::exception& error) {
        _log(error.what());
        reply.result = Result::UnexpectedError;
    }
    // Read after Perform, so the reply shows the lobby as the request left it. The reply goes out
    // before the notices it caused.
    if (const auto* lobby = _lobbies.LobbyOf(session.user)) reply.lobby = *lobby;
    session.outlet->Send(EncodeServerMessage(std::move(reply)), false);
    // What a request makes the server send to the others is charged to its sender, so that it cannot amplify.
    const auto sent = SpreadNotices(session.user, now);
    // Charged afterwards, because the size is known only once the notices are sent. Perform
    // refuses further requests for as long as this budget does not allow them.
    _noticeBytes.Spend({session.user.text, session.origin}, now, static_cast<double>(sent));
}

Result Hub::Perform(Session& session, const Call& call, Reply& reply, Time now) {
    const auto& user = session.user;
    const auto& origin = session.origin;
    const Requester caller{user.text, origin};
    // Signing out is never refused, as the client does not wait for the answer.
    if (!std::holds_alternative<protocol::SignOut>(call) &&
        !(_noticeBytes.Allows(caller, now) && _requests.TrySpend(caller, now))) {
        return Result::TooManyRequests;
    }
    if (NeedsSignIn(call) && !session.user.IsValid()) return Result::InvalidUser;

    const Overloaded handlers{
        [&](const protocol::SignIn& c) { return SignIn(session, c, reply, now); },
        [&](const protocol::SignOut&) {
            if (session.user.IsValid()) session.outlet->SignedOut();
            SignOut(session);
            return Result::Success;
        },
        [&](const Identify& c) {
            const auto answer = _accounts.Identify(c.credential);
            reply.user = answer.user;
            return answer.result;
        },
        [&](const LinkCredential& c) { return _accounts.Link(c.credential, user, origin, now); },
        [&](const ReplaceCredential& c) { return _accounts.Replace(c.former, c.credential, user); },
        [&](const CreateLobby& c) { return _lobbies.Create(user, c.settings); },
        [&](const FindLobbies& c) {
            if (!_lookups.TrySpend(caller, now)) return Result::TooManyRequests;
            return _lobbies.Find(c.search, reply.found);
        },
        [&](const CheckPassword& c) { return _lobbies.CheckPassword(c.lobbyId, c.password, caller, now); },
        [&](const JoinLobby& c) {
            const auto result = _lobbies.Join(user, c, caller, now);
            if (result == Result::Success) Gather(session);
            return result;
        },
        [&](const LeaveLobby& c) { return _lobbies.Leave(user, c.lobbyId); },
        [&](const DestroyLobby& c) { return _lobbies.Destroy(user, c.lobbyId); },
        [&](const UpdateLobby& c) { return _lobbies.Update(user, c.lobbyId, c.modification); },
        [&](const KickMember& c) { return _lobbies.Kick(user, c.lobbyId, c.member); },
    };
    return std::visit(handlers, call);
}

// Takes over from any other session of the same user. Signing in again as the user already signed
// in skips the takeover.
Result Hub::SignIn(Session& session, const protocol::SignIn& signIn, Reply& reply, Time now) {
    const auto [result, user] = signIn.createAccount
                                    ? _accounts.IdentifyOrCreate(signIn.credential, session.origin, now)
                                    : _accounts.Identify(signIn.credential);
    if (result != Result::Success) return result;

    bool wasAway = false;
    if (session.user != user) {
        SignOut(session);
        if (const auto other = _present.find(user); other != _present.end()) {
            other->second->outlet->Send(EncodeServerMessage(Superseded{}), false);
            Expel(*other->second, now);
        }
        // The Expel above leaves an entry here too if the player held a seat, so a takeover and a
        // return after a lost connection go the same way.
        if (const auto absence = _absent.extract(user)) {
            reply.wasKicked = absence.mapped().wasKicked;
            wasAway = true;
        }
        session.user = user;
        // Set only after the former session is expelled: Forget erases _present by user and would
        // take the new entry with it.
        _present[user] = &session;
        session.outlet->SignedIn();
    }
    // A client seated in one lobby that signs in naming another, or none, gives up its seat.
    if (const auto* lobby = _lobbies.LobbyOf(user); lobby && lobby->lobbyId != signIn.lobbyId) {
        _lobbies.Unseat(user, LobbyMemberStatus::Disconnected);
    } else if (lobby) {
        // Forget told the fellows that the link was down, so only a return from absence tells them
        // it is up.
        if (wasAway) TellLink(user, true);
        Gather(session);
    }
    reply.user = user;
    return Result::Success;
}

// Gives the seat up at once, where Forget keeps it for a while. The user is cleared last, since
// the steps before find their entries by it.
void Hub::SignOut(Session& session) {
    if (!session.user.IsValid()) return;
    _lobbies.Unseat(session.user, LobbyMemberStatus::Left);
    _present.erase(session.user);
    _pace.Forget(session.user);
    _waiting.erase(session.user);
    session.user = {};
}

// Runs under the shared lock, so it changes only the sender's own route. Refused gets the sender
// expelled, and Waits makes Receive call Hold under the exclusive lock.
Hub::Passage Hub::Relay(Session& sender, const PeerMessageView& message, Time arrived) const {
    if (!sender.user.IsValid() || !message.IsWellFormed()) return Passage::Refused;

    auto& route = sender.route;
    // The recipient is a bare pointer to a session, reused only while _routesMade and the peer
    // stay the same. Whatever removes a session or changes a lobby must move _routesMade on, or
    // the pointer could dangle.
    if (route.made != _routesMade || route.peer != message.peer) {
        route.made = _routesMade;
        route.peer.assign(message.peer);
        route.recipient = RecipientOf(sender, message.peer);
        // The notices held for the recipient go out only with the lock held alone, so the route is found anew after.
        route.waits = route.recipient && _pace.HoldsJoin(route.recipient->user, sender.user);
    }
    if (!route.recipient) return Passage::Done;
    // The recipient has yet to hear that the sender joined. An unreliable datagram may be lost, so
    // it is dropped here; any other must wait for that notice.
    if (route.waits) return message.kind == PeerMessageKind::Unreliable ? Passage::Done : Passage::Waits;

    auto& outlet = *route.recipient->outlet;
    auto encoded = EncodeRelayed(sender.user.text, message);
    if (message.kind == PeerMessageKind::Unreliable) {
        outlet.SendUnreliable(std::move(encoded), arrived);
    } else {
        outlet.Send(std::move(encoded), false);
    }
    return Passage::Done;
}

void Hub::Hold(Session& sender, const PeerMessageView& message, Time now) {
    auto* recipient = RecipientOf(sender, message.peer);
    if (!recipient) return;
    auto encoded = EncodeRelayed(sender.user.text, message);
    // The join may have been announced between the two locks, and then nothing needs to wait.
    if (!_pace.HoldsJoin(recipient->user, sender.user)) return recipient->outlet->Send(std::move(encoded), false);

    auto& waiting = _waiting[recipient->user];
    waiting.bytes += encoded.size();
    waiting.datagrams.emplace_back(sender.user, std::move(encoded));
    // With a limit of 1000 bytes, 900 waiting and 200 arriving make 1100, so all is sent; exactly
    // 1000 would still wait.
    if (waiting.bytes <= _limits.waitingBytes) return;
    // Rather than let one go, the recipient is sent at once all that is held for it, whatever its rate.
    ++_routesMade;
    // Notices go before datagrams, so the recipient hears of a sender before it gets anything from
    // it. SendWaiting may erase the entry behind waiting, which must not be used after it.
    std::vector<NoticePace::Letter> letters;
    _pace.Empty(recipient->user, now, letters);
    Deliver(std::move(letters), true);
    SendWaiting();
}

// Keeps only datagrams whose sender's join is still held. If A's is held and B's is not, A1 B1 A2
// sends B1 and leaves A1 A2 in that order, less B1's size.
void Hub::SendWaiting() {
    for (auto entry = _waiting.begin(); entry != _waiting.end();) {
        auto& [recipient, waiting] = *entry;
        const auto present = _present.find(recipient);
        const auto* lobby = _lobbies.LobbyOf(recipient);
        std::vector<std::pair<User, Bytes>> still;
        for (auto& [sender, datagram] : waiting.datagrams) {
            if (present != _present.end() && _pace.HoldsJoin(recipient, sender)) {
                still.emplace_back(sender, std::move(datagram));
                continue;
            }
            // One from a sender that has gone meanwhile is let go, as the recipient would not take it.
            waiting.bytes -= datagram.size();
            if (present != _present.end() && lobby && lobby->FindMember(sender)) {
                present->second->outlet->Send(std::move(datagram), false);
            }
        }
        waiting.datagrams = std::move(still);
        entry = waiting.datagrams.empty() ? _waiting.erase(entry) : std::next(entry);
    }
}

Hub::Session* Hub::RecipientOf(const Session& sender, std::string_view peer) const {
    // An honest client may write to a peer of whose leaving it has yet to hear, so this is no offence.
    const User recipient{std::string(peer)};
    const auto* lobby = _lobbies.LobbyOf(sender.user);
    const auto present = _present.find(recipient);
    if (!lobby || recipient == sender.user || !lobby->FindMember(recipient) || present == _present.end()) {
        return nullptr;
    }
    return present->second;
}

// Gives only the bytes sent at once, which Answer charges to the cause; what Release lets go from
// earlier is not counted.
std::size_t Hub::SpreadNotices(const User& cause, Time now) {
    std::vector<NoticePace::Letter> letters;
    for (auto& [recipient, notice] : _lobbies.TakeNotices()) {
        if (_present.contains(recipient)) {
            _pace.Add(recipient, std::move(notice), recipient == cause, now, letters);
        } else if (const auto absent = _absent.find(recipient); absent != _absent.end()) {
            // The last notice decides: a kick sets the flag that SignIn reports on return, and a
            // later notice of another kind clears it.
            absent->second.wasKicked = !notice.lobby && notice.status == LobbyMemberStatus::Kicked;
        }
    }
    // The exchange leaves letters empty, so that the first batch is not delivered again with what
    // Release adds.
    const auto bytes = Deliver(std::exchange(letters, {}), false);
    _pace.Release(now, letters);
    Deliver(std::move(letters), true);
    SendWaiting();
    return bytes;
}

std::size_t Hub::Deliver(std::vector<NoticePace::Letter> letters, bool onlyToMembers) {
    std::size_t bytes = 0;
    for (auto& [recipient, notice] : letters) {
        const auto present = _present.find(recipient);
        const auto* lobby = _lobbies.LobbyOf(recipient);
        // A notice that was held may concern a lobby the recipient has since left, and is skipped.
        // Those sent at once are not tested, since a kicked player must hear of it though no
        // longer a member.
        if (present == _present.end() || (onlyToMembers && (!lobby || lobby->lobbyId != notice.lobbyId))) continue;
        auto message = EncodeServerMessage(std::move(notice));
        bytes += message.size();
        present->second->outlet->Send(std::move(message), false);
    }
    return bytes;
}

// Forget destroys the session, so the outlet is closed first and the caller must not touch the
// session afterwards.
void Hub::Expel(Session& session, Time now) {
    session.outlet->Close();
    Forget(session, now);
}

void Hub::TellLink(const User& member, bool isUp) {
    const auto* lobby = _lobbies.LobbyOf(member);
    if (!lobby) return;
    const auto notice = EncodeServerMessage(MemberLink{member, isUp});
    for (const auto& fellow : lobby->members) {
        const auto present = _present.find(fellow.id);
        if (fellow.id != member && present != _present.end()) present->second->outlet->Send(notice, false);
    }
}

void Hub::Gather(Session& session) {
    const auto* lobby = _lobbies.LobbyOf(session.user);
    if (!lobby) return;
    for (const auto& fellow : lobby->members) {
        const auto present = _present.find(fellow.id);
        if (fellow.id != session.user && present != _present.end()) {
            // One present fellow is enough; with nobody else present, the outlet is left as it is.
            return session.outlet->Accompany(*present->second->outlet);
        }
    }
}

// Ends a session but leaves its seat in the lobby, with the absence starting now. Sweep gives the
// seat up later unless SignIn takes it back.
void Hub::Forget(Session& session, Time now) {
    if (_lobbies.LobbyOf(session.user)) {
        _absent[session.user] = {now};
        TellLink(session.user, false);
    }
    _present.erase(session.user);
    _pace.Forget(session.user);
    _waiting.erase(session.user);
    // The id is copied, since erase takes its key by reference and the one inside the session dies
    // with it.
    _sessions.erase(SessionId(session.id));
}

}  // namespace orvale::server
