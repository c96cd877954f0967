#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/net/arrivals.h"
#include "server/net/doorway.h"
#include "server/net/private/counted_stream.h"
#include "server/net/private/home.h"
#include "server/net/private/services.h"
#include "server/net/send_queue.h"

namespace orvale::server {

/// One player's WebSocket: feeds what arrives to the hub, and writes out what the hub sends, in order. It runs at its
/// home, which moves to the loop of a fellow member of its lobby once the player is seated, so that the datagrams
/// between them are relayed on one thread. All but `Send` and `Close` runs at home.
template <class Stream>
class PlayerSocket final : public Outlet, public std::enable_shared_from_this<PlayerSocket<Stream>> {
public:
    /// The ticket outlives `Serve`, and the services the socket. The stream's executor is a `HomeExecutor`.
    PlayerSocket(Stream stream, Doorway::Ticket& ticket, Services& services)
        : _socket(std::move(stream)),
          _executor(_socket.get_executor()),
          _home(_executor.template target<HomeExecutor>()->GetHome()),
          _lastCall(_executor),
          _ticket(ticket),
          _limits(services.limits),
          _traffic(services.traffic),
          _queue(_limits.staleDatagram, _traffic.late) {
        beast::get_lowest_layer(_socket).expires_never();
        // Silence is watched here, since the WebSocket's own watch would set its timer again for every message.
        _socket.set_option(websocket::stream_base::timeout{.handshake_timeout = _limits.httpTimeout,
                                                           .idle_timeout = websocket::stream_base::none(),
                                                           .keep_alive_pings = false});
        _socket.control_callback([this](websocket::frame_type, beast::string_view) { Heard(); });
        _socket.read_message_max(protocol::MaxClientMessageBytes);
        _socket.auto_fragment(false);
        _socket.binary(true);
    }

    /// Runs the connection from its upgrade request to its end.
    awaitable<void> Serve(HttpRequest upgrade, Hub* hub) {
        co_await asio::co_spawn(_executor, ServeAtHome(std::move(upgrade), hub), use_awaitable);
    }

    void Send(protocol::Bytes message, bool mayDrop) override { Queue(std::move(message), mayDrop, Clock::now()); }

    void SendUnreliable(protocol::Bytes message, Time since) override {
        if (Clock::now() - since > _limits.staleDatagram) {
            ++_traffic.late;
            return;
        }
        Queue(std::move(message), true, since);
    }

    /// Called by the hub during `Serve`, at home.
    void SignedIn() override { _ticket.Settle(); }

    /// Called by the hub during `Serve`, at home.
    void Accompany(Outlet& fellow) override {
        if (auto* other = dynamic_cast<PlayerSocket*>(&fellow)) _moveTo = &other->_home.Loop();
    }

    void Close() override {
        Post([this] {
            _closing = true;
            if (!IsWriting()) return Abort();
            _lastCall.expires_after(std::chrono::seconds(1));
            _lastCall.async_wait([self = this->shared_from_this()](beast::error_code) { self->Abort(); });
        });
    }

private:
    void Queue(protocol::Bytes message, bool mayDrop, Time since) {
        bool isFirst = false;
        {
            const std::scoped_lock lock(_mutex);
            if (_overflowed) return;
            if (mayDrop && _unsent > _limits.congestedBytes) {
                ++_traffic.congested;
                return;
            }
            if ((_unsent += message.size()) > _limits.unsentBytes) {
                _overflowed = true;
                return Post([this] { Abort(); });
            }
            _queue.Push(std::move(message), mayDrop, since);
            isFirst = !std::exchange(_isWriting, true);
        }
        if (!isFirst) return;
        // At home, as a datagram between members of one lobby is, the write begins at once.
        if (_home.IsHere()) return WriteNext();
        Post([this] { WriteNext(); });
    }

    awaitable<void> ServeAtHome(HttpRequest upgrade, Hub* hub) {
        co_await _socket.async_accept(upgrade, use_awaitable);
        const auto session = hub->Open(this->shared_from_this(), _ticket.origin, Clock::now());
        Heard();
        _silence.emplace(_executor);
        WatchSilence();

        beast::flat_buffer message;
        beast::error_code error;
        while (true) {
            co_await _socket.async_read(message, asio::redirect_error(use_awaitable, error));
            if (error) break;
            const auto* bytes = static_cast<const std::uint8_t*>(message.data().data());
            const auto now = Clock::now();
            Heard();
            hub->Receive(session, {bytes, message.size()}, now, ArrivedBy(now));
            message.clear();
            // Nothing more of the socket's may be done here once it has moved.
            if (_moveTo && MoveIfIdle()) {
                co_await asio::post(_executor, use_awaitable);
                // A timer stays among those of the loop on which it was made, which it would wake.
                _silence.emplace(_executor);
                WatchSilence();
            }
        }
        hub->Lose(session, Clock::now());
        Abort();
    }

    /// By when the message just read had arrived: the earlier of what the connection's counts and the system's stamp
    /// tell. The counts see a wait behind other messages, the stamp one in an otherwise empty buffer.
    Time ArrivedBy(Time now) {
        auto& wire = beast::get_lowest_layer(_socket);
        const auto descriptor = wire.socket().native_handle();
        if constexpr (requires { wire.ArrivedBy(); }) {
            const auto counted = _arrivals.ArrivedBy(descriptor, now, wire.Held());
            if (_arrivals.WasDrained()) wire.ExpectNothingYet();
            return std::min(counted, wire.ArrivedBy().value_or(now));
        }
        return _arrivals.ArrivedBy(descriptor, now);
    }

    template <class Step>
    void Post(Step step) {
        asio::post(_executor, [self = this->shared_from_this(), step = std::move(step)]() mutable { step(); });
    }

    void Heard() {
        _lastHeard = Clock::now();
        _isPinged = false;
    }

    /// Pings the client once it has been silent for half of `socketSilence`, and closes the socket once it has been
    /// silent for all of it. The timer is set again only when it expires, not for each message.
    void WatchSilence() {
        const auto half = _limits.socketSilence / 2;
        _silence->expires_at(_lastHeard + (_isPinged ? 2 * half : half));
        _silence->async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error) self->CheckSilence();
        });
    }

    void CheckSilence() {
        const auto silent = Clock::now() - _lastHeard;
        if (silent >= _limits.socketSilence) return Abort();
        if (silent >= _limits.socketSilence / 2 && !_isPinged) {
            _isPinged = true;
            _socket.async_ping({}, [self = this->shared_from_this()](beast::error_code) {});
        }
        WatchSilence();
    }

    bool IsWriting() {
        const std::scoped_lock lock(_mutex);
        return _isWriting;
    }

    /// Moves only between reads and with nothing being written, since an operation under way would be left with the
    /// loop that it began on. Otherwise it tries again after the next read. True if it has moved.
    bool MoveIfIdle() {
        auto& loop = *_moveTo;
        if (&loop == &_home.Loop()) {
            _moveTo = nullptr;
            return false;
        }
        if (_socket.next_layer().IsWriting() || IsWriting()) return false;
        _moveTo = nullptr;

        auto& wire = beast::get_lowest_layer(_socket).socket();
        beast::error_code error;
        const auto protocol = wire.local_endpoint(error).protocol();
        if (error) return false;
        _home.MoveTo(loop, [&] {
            const auto descriptor = wire.release(error);
            if (!error) wire = tcp::socket(wire.get_executor(), protocol, descriptor);
        });
        return true;
    }

    /// A write is under way, or about to begin, for as long as `_isWriting`.
    void WriteNext() {
        if (!TakeNext()) {
            if (_closing) Abort();
            return;
        }
        _socket.async_write(
            asio::buffer(_writing),
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->Written(error); });
    }

    bool TakeNext() {
        const std::scoped_lock lock(_mutex);
        _unsent -= _queue.DropStale(Clock::now());
        if (_queue.IsEmpty()) return _isWriting = false;
        _writing = _queue.Take();
        return true;
    }

    void Written(beast::error_code error) {
        {
            const std::scoped_lock lock(_mutex);
            _unsent -= _writing.size();
        }
        if (error) return Abort();
        WriteNext();
    }

    void Abort() {
        if (_silence) _silence->cancel();
        beast::get_lowest_layer(_socket).close();
    }

    websocket::stream<CountedStream<Stream>, false> _socket;
    const asio::any_io_executor _executor;
    Home& _home;
    asio::steady_timer _lastCall;
    Doorway::Ticket& _ticket;
    const Limits& _limits;
    Traffic& _traffic;
    /// Where the hub has asked the socket to move, until it has.
    asio::io_context* _moveTo = nullptr;
    bool _closing = false;
    /// What is being written.
    protocol::Bytes _writing;
    Arrivals _arrivals;
    Time _lastHeard;
    bool _isPinged = false;
    std::optional<asio::steady_timer> _silence;

    /// These are shared with the hub's threads.
    std::mutex _mutex;
    SendQueue _queue;
    std::size_t _unsent = 0;
    bool _overflowed = false;
    bool _isWriting = false;
};

}  // namespace orvale::server
