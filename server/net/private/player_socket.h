#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>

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
        _socket.set_option(websocket::stream_base::timeout{
            .handshake_timeout = _limits.httpTimeout, .idle_timeout = _limits.socketSilence, .keep_alive_pings = true});
        _socket.read_message_max(protocol::MaxClientMessageBytes);
        _socket.auto_fragment(false);
        _socket.binary(true);
    }

    /// Runs the connection from its upgrade request to its end.
    awaitable<void> Serve(HttpRequest upgrade, Hub* hub) {
        co_await asio::co_spawn(_executor, ServeAtHome(std::move(upgrade), hub), use_awaitable);
    }

    void Send(protocol::Bytes message, bool mayDrop) override {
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
            _queue.Push(std::move(message), mayDrop, Clock::now());
            isFirst = !std::exchange(_isWriting, true);
        }
        if (isFirst) Post([this] { WriteNext(); });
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
    awaitable<void> ServeAtHome(HttpRequest upgrade, Hub* hub) {
        co_await _socket.async_accept(upgrade, use_awaitable);
        const auto session = hub->Open(this->shared_from_this(), _ticket.origin, Clock::now());

        beast::flat_buffer message;
        beast::error_code error;
        while (true) {
            co_await _socket.async_read(message, asio::redirect_error(use_awaitable, error));
            if (error) break;
            const auto* bytes = static_cast<const std::uint8_t*>(message.data().data());
            hub->Receive(session, {bytes, message.size()}, Clock::now());
            message.clear();
            // Nothing more of the socket's may be done here once it has moved.
            if (_moveTo && MoveIfIdle()) co_await asio::post(_executor, use_awaitable);
        }
        hub->Lose(session, Clock::now());
        Abort();
    }

    template <class Step>
    void Post(Step step) {
        asio::post(_executor, [self = this->shared_from_this(), step = std::move(step)]() mutable { step(); });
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

    void Abort() { beast::get_lowest_layer(_socket).close(); }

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

    /// These are shared with the hub's threads.
    std::mutex _mutex;
    SendQueue _queue;
    std::size_t _unsent = 0;
    bool _overflowed = false;
    bool _isWriting = false;
};

}  // namespace orvale::server
