#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/online/client.h"
#include "engine/online/link.h"
#include "engine/online/types.h"
#include "protocol/messages.h"

namespace orvale::online {

/// The conversation with the server: matches replies to calls, keeps the local user and the joined lobby, and
/// resumes both on a new link when the old one breaks. Nothing is ever run for a caller outside `Tick`.
class Session {
public:
    using Time = Client::Clock::time_point;
    using Answered = std::function<void(const protocol::Reply&)>;

    class Listener {
    public:
        virtual ~Listener() = default;

        /// Unlike the others, this may be called outside `Tick`.
        virtual void LobbyCached() = 0;
        virtual void Noticed(const protocol::LobbyNotice& notice) = 0;
        virtual void Relayed(protocol::PeerMessage message) = 0;
        virtual void MemberLinkChanged(const protocol::MemberLink& link) = 0;
        /// The link to the server broke, or is back with the account known again.
        virtual void OwnLinkChanged(bool isUp) = 0;
        virtual void Expired() = 0;
    };

    Session(std::unique_ptr<Connector> connector, std::chrono::milliseconds callTimeout, Listener& listener);

    const ProductUserId& User() const { return _user; }
    const LobbyDetails* Lobby() const { return _lobby ? &*_lobby : nullptr; }
    /// Signed in, and known to the server as that.
    bool IsUp() const { return _user.IsValid() && !_resuming; }
    bool HasCallsInFlight() const { return !_deferred.empty() || (!_pending.empty() && !_resuming); }

    void SignIn(const Credential& credential, bool createAccount, Answered answered);
    /// The credential to sign in with when resuming, once the account has moved to it.
    void Adopt(const Credential& credential) { _credential = credential; }
    void SignOut();
    void Call(protocol::Call call, Answered answered);
    void CallAsUser(protocol::Call call, Answered answered);
    /// Answers a call that need not, or cannot, reach the server.
    void Complete(Result result, Answered answered);
    /// Is lost unless the session is up.
    void Post(protocol::PeerMessage message);
    void Defer(std::function<void()> step);

    void Tick(Time now);

    Verbosity verbosity = Verbosity::Warning;

private:
    struct Pending {
        Answered answered;
        bool isSignIn = false;
        /// Counted from the first tick after the call, so that a long frame before it costs the call nothing.
        std::optional<Time> deadline;
    };

    void Send(protocol::Call call, Answered answered);
    void RunDeferred();
    /// False when something that has arrived is left for the next tick.
    bool ApplyArrivals();
    void Apply(protocol::ServerMessage message);
    void Answer(const protocol::Reply& reply);
    void Cache(std::optional<LobbyDetails> lobby);
    void CacheMemberAttributes(const protocol::LobbyNotice& notice);
    void CatchUp(const protocol::Reply& reply);
    void ExpireCalls();
    void Resume();
    void Resumed(const protocol::Reply& reply);
    void Break(std::string_view why);
    void DropLink();
    void End(std::string_view why);

    std::unique_ptr<Connector> _connector;
    std::unique_ptr<Link> _link;
    const std::chrono::milliseconds _callTimeout;
    Listener& _listener;

    Time _now;
    std::uint32_t _lastCallId = 0;
    std::map<std::uint32_t, Pending> _pending;
    std::deque<std::function<void()>> _deferred;
    std::optional<protocol::ServerMessage> _heldBack;

    ProductUserId _user;
    Credential _credential;
    std::optional<LobbyDetails> _lobby;

    bool _resuming = false;
    Time _nextAttempt;
    std::chrono::milliseconds _pause{};
};

/// For a completion that wants nothing but the result.
Session::Answered WithResult(Completion<> done);

}  // namespace orvale::online
