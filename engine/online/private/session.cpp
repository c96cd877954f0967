/*
 * Holds the conversation with the server over a link that may break. A call gets an id and waits
 * in `_pending`; `Tick` applies what has arrived, matches replies by id, expires late calls and
 * retries a lost link. When a link fails, `Break` fails the waiting calls and schedules `Resume`,
 * which signs in again, and `CatchUp` then reports what changed in the lobby meanwhile. Answers
 * that need no reply go through `_deferred`, so a caller is not called back from inside its own
 * call.
 */
#include "engine/online/private/session.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/online/private/missed_notices.h"

namespace orvale::online {

using namespace std::chrono_literals;
using protocol::LobbyNotice;
using protocol::PeerMessage;
using protocol::Reply;
using protocol::ServerMessage;

namespace {

constexpr auto ShortestPause = 250ms;
constexpr auto LongestPause = 2000ms;
/// Keeps a flood from holding the frame.
constexpr int MaxMessagesPerTick = 8192;

bool IsDatagram(const ServerMessage& message) {
    const auto* relayed = std::get_if<PeerMessage>(&message);
    return relayed && relayed->IsDatagram();
}

// News that a peer closed, lost its link or left the lobby, which `ApplyArrivals` keeps behind the
// datagrams it has already taken.
bool IsFarewell(const ServerMessage& message) {
    if (const auto* relayed = std::get_if<PeerMessage>(&message)) {
        return relayed->kind == protocol::PeerMessageKind::Closed;
    }
    if (const auto* link = std::get_if<protocol::MemberLink>(&message)) return !link->isUp;
    const auto* notice = std::get_if<LobbyNotice>(&message);
    return notice && notice->change == protocol::LobbyChange::MemberStatus &&
           notice->status != LobbyMemberStatus::Joined;
}

// Both an oversized result and a `length_error` from the encoder give nothing, which `Send`
// answers with `InvalidParameters`.
std::optional<protocol::Bytes> EncodeIfItFits(protocol::Request request) try {
    auto bytes = protocol::EncodeClientMessage(std::move(request));
    if (bytes.size() > protocol::MaxClientMessageBytes) return std::nullopt;
    return bytes;
} catch (const std::length_error&) {
    return std::nullopt;
}

}  // namespace

Session::Answered WithResult(Completion<> done) {
    return [done = std::move(done)](const Reply& reply) {
        if (done) done(reply.result);
    };
}

Session::Session(std::unique_ptr<Connector> connector, std::chrono::milliseconds callTimeout, Listener& listener)
    : _connector(std::move(connector)), _callTimeout(callTimeout), _listener(listener) {}

void Session::SignIn(const Credential& credential, bool createAccount, Answered answered) {
    const protocol::SignIn call{credential, createAccount, _lobby ? _lobby->lobbyId : ""};
    Call(call, [this, credential, answered = std::move(answered)](const Reply& reply) {
        if (reply.result == Result::Success) {
            // Runs before `_user` changes, because the missed notices name the user who was in the
            // old lobby.
            CatchUp(reply);
            _user = reply.user;
            _credential = credential;
        }
        answered(reply);
    });
}

void Session::SignOut() {
    // Has no entry in `_pending`, as nobody waits for an answer. The link still lets the message
    // out after `DropLink` destroys it.
    if (IsUp()) _link->Send(protocol::EncodeClientMessage(protocol::Request{++_lastCallId, protocol::SignOut{}}));
    DropLink();
    _user = {};
    _credential = {};
    _resuming = false;
    Cache(std::nullopt);
}

void Session::Call(protocol::Call call, Answered answered) {
    // While resuming, only the sign-in from `Resume` may go out, and that calls `Send` directly.
    if (_resuming) return Complete(Result::NoConnection, std::move(answered));
    Send(std::move(call), std::move(answered));
}

void Session::CallAsUser(protocol::Call call, Answered answered) {
    if (!_user.IsValid()) return Complete(Result::InvalidUser, std::move(answered));
    Call(std::move(call), std::move(answered));
}

void Session::Complete(Result result, Answered answered) {
    Defer([result, answered = std::move(answered)] { answered({.result = result}); });
}

void Session::Post(PeerMessage message) {
    if (!IsUp()) return;
    const bool mayDrop = message.kind == protocol::PeerMessageKind::Unreliable;
    auto bytes = protocol::EncodeClientMessage(std::move(message));
    if (mayDrop) return _link->SendDatagram(std::move(bytes));
    _link->Send(std::move(bytes));
}

void Session::Defer(std::function<void()> step) {
    _deferred.push_back(std::move(step));
}

void Session::Tick(Time now) {
    _now = now;
    RunDeferred();
    // Returning here leaves failure and expiry for a later tick: a `Break` now would discard the
    // message held back, and the reply to a waiting call may still be unread.
    if (!ApplyArrivals()) return;
    if (const auto failure = _link ? _link->Failure() : std::nullopt) Break(*failure);
    ExpireCalls();
    // `_link` exists while a resuming sign-in is in flight, so no second attempt starts beside it.
    if (_resuming && !_link && now >= _nextAttempt) Resume();
    RunDeferred();
}

void Session::Send(protocol::Call call, Answered answered) {
    const auto id = ++_lastCallId;
    const bool isSignIn = std::holds_alternative<protocol::SignIn>(call);
    // Encoded before connecting, so a call that does not fit opens no link.
    auto bytes = EncodeIfItFits({id, std::move(call)});
    if (!bytes) return Complete(Result::InvalidParameters, std::move(answered));

    if (!_link) _link = _connector->Connect();
    _pending.try_emplace(id, Pending{std::move(answered), isSignIn});
    _link->Send(std::move(*bytes));
}

void Session::RunDeferred() {
    // The queue is swapped out first, so a step may defer others; those wait for the next run and
    // cannot keep this loop going.
    for (const auto& step : std::exchange(_deferred, {})) Log::Guard(step);
}

bool Session::ApplyArrivals() {
    bool tookDatagram = false;
    for (int count = 0; count < MaxMessagesPerTick; ++count) {
        // The held-back message goes first, and as `tookDatagram` starts out false again, it is
        // applied at once.
        auto message = std::exchange(_heldBack, std::nullopt);
        if (!message) {
            const auto bytes = _link ? _link->Receive() : std::nullopt;
            if (!bytes) return true;
            message = protocol::DecodeServerMessage(*bytes);
        }
        if (!message) {
            Break("the server sent a malformed message");
            return true;
        }
        // The game reads datagrams after the tick, and must get a peer's last words before the news that it has gone.
        if (tookDatagram && IsFarewell(*message)) {
            _heldBack = std::move(message);
            return false;
        }
        tookDatagram = tookDatagram || IsDatagram(*message);
        Log::Guard([&] { Apply(std::move(*message)); });
        // Runs after each message, so that its completions and events see the cache before the
        // next message changes it.
        RunDeferred();
    }
    return false;
}

void Session::Apply(ServerMessage message) {
    if (const auto* reply = std::get_if<Reply>(&message)) {
        Answer(*reply);
    } else if (const auto* notice = std::get_if<LobbyNotice>(&message)) {
        if (notice->change == protocol::LobbyChange::MemberAttributes) {
            CacheMemberAttributes(*notice);
        } else {
            Cache(notice->lobby);
        }
        _listener.Noticed(*notice);
    } else if (auto* relayed = std::get_if<PeerMessage>(&message)) {
        _listener.Relayed(std::move(*relayed));
    } else if (const auto* link = std::get_if<protocol::MemberLink>(&message)) {
        _listener.MemberLinkChanged(*link);
    } else {
        Defer([this] { _listener.Expired(); });
        End("the account signed in elsewhere");
    }
}

void Session::Answer(const Reply& reply) {
    const auto call = _pending.extract(reply.id);
    if (!call) return;
    // The cache changes before the completion runs. A sign-in is left out because `CatchUp` still
    // needs the old lobby to compare with.
    if (!call.mapped().isSignIn) Cache(reply.lobby);
    call.mapped().answered(reply);
}

void Session::Cache(std::optional<LobbyDetails> lobby) {
    _lobby = std::move(lobby);
    _listener.LobbyCached();
}

void Session::CacheMemberAttributes(const LobbyNotice& notice) {
    if (!_lobby || _lobby->lobbyId != notice.lobbyId) return;
    const auto member = std::ranges::find(_lobby->members, notice.member, &protocol::LobbyMember::id);
    if (member == _lobby->members.end()) return;
    member->attributes = notice.memberAttributes;
    _listener.LobbyCached();
}

void Session::CatchUp(const Reply& reply) {
    if (_lobby) {
        for (auto& notice : MissedNotices(*_lobby, reply.lobby, _user, reply.wasKicked)) {
            Defer([this, notice = std::move(notice)] { _listener.Noticed(notice); });
        }
    }
    Cache(reply.lobby);
}

void Session::ExpireCalls() {
    // A call gets its deadline below, on the first tick that sees it. With a timeout of 1000 ms
    // and that tick at 5000 ms, it expires on the first tick at or after 6000 ms.
    const auto expired = std::erase_if(_pending, [this](auto& entry) {
        const auto& call = entry.second;
        if (!call.deadline || _now < *call.deadline) return false;
        Complete(Result::TimedOut, call.answered);
        return true;
    });
    for (auto& [id, call] : _pending) call.deadline = call.deadline.value_or(_now + _callTimeout);

    // The server may yet act on the call. Resuming on a new link makes both sides agree on the lobby again.
    if (expired > 0) Break("a call timed out");
}

void Session::Resume() {
    const protocol::SignIn call{.credential = _credential, .lobbyId = _lobby ? _lobby->lobbyId : ""};
    Send(call, [this](const Reply& reply) { Resumed(reply); });
}

void Session::Resumed(const Reply& reply) {
    // `NoConnection` and `TimedOut` are given on this side when the link is dropped, and `Break`
    // has then already set the next attempt. Breaking again would lengthen the pause twice for one
    // failure.
    if (!_resuming || reply.result == Result::NoConnection || reply.result == Result::TimedOut) return;
    if (reply.result == Result::TooManyRequests || reply.result == Result::UnexpectedError) {
        return Break("the server is busy");
    }
    if (reply.result != Result::Success || reply.user != _user) return End("the server no longer knows the account");

    if (verbosity >= Verbosity::Info) Log::Info("Online: reconnected");
    // Cleared first, so that the listener finds the session up. The lobby is cached before
    // `OwnLinkChanged`, so whoever restores connections there sees the present members.
    _resuming = false;
    CatchUp(reply);
    _listener.OwnLinkChanged(true);
}

void Session::Break(std::string_view why) {
    if (verbosity >= (_resuming ? Verbosity::Info : Verbosity::Warning))
        Log::Warning(fmt::format("Online: no link: {}", why));
    DropLink();
    if (!_user.IsValid()) return;

    // Reported once per outage, not at each failed attempt to resume.
    if (!_resuming) {
        Defer([this] { _listener.Expired(); });
        _listener.OwnLinkChanged(false);
    }
    // Failures in a row give pauses of 250, 500, 1000 and then 2000 ms each time.
    _pause = _resuming ? std::min(2 * _pause, LongestPause) : ShortestPause;
    _nextAttempt = _now + _pause;
    _resuming = true;
}

void Session::DropLink() {
    _link.reset();
    _heldBack.reset();
    // The answers are deferred, so no completion runs while the link is being torn down.
    for (auto& [id, call] : std::exchange(_pending, {})) Complete(Result::NoConnection, std::move(call.answered));
}

void Session::End(std::string_view why) {
    if (verbosity >= Verbosity::Warning) Log::Warning(fmt::format("Online: signed out: {}", why));
    // An empty reply has no lobby, so a user who was in one is told that it is gone.
    CatchUp({});
    // The local user outlasts the notice that its lobby has closed, so that listeners see that it names them.
    DropLink();
    // Until the deferred `SignOut` runs, this makes new calls fail with `NoConnection`, and the
    // endless wait below keeps `Tick` from resuming.
    _resuming = true;
    _nextAttempt = Time::max();
    Defer([this] { SignOut(); });
}

}  // namespace orvale::online
