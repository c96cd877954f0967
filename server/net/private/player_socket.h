#pragma once

#include <atomic>
#include <deque>
#include <memory>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/net/doorway.h"
#include "server/net/private/services.h"
#include "server/net/send_queue.h"

namespace orvale::server {

/// One player's WebSocket: feeds what arrives to the hub, and writes out what the hub sends, in order.
/// All but `Send` and `Close` runs on the socket's own thread.
template <class Stream>
class PlayerSocket final : public Outlet, public std::enable_shared_from_this<PlayerSocket<Stream>> {
public:
    /// The ticket outlives `Serve`, and the services the socket.
    PlayerSocket(Stream stream, Doorway::Ticket& ticket, Services& services)
        : _socket(std::move(stream)),
          _executor(_socket.get_executor()),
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
        }
        hub->Lose(session, Clock::now());
        Abort();
    }

    void Send(protocol::Bytes message, bool mayDrop) override {
        if (_overflowed) return;
        if (mayDrop && _unsent > _limits.congestedBytes) {
            ++_traffic.congested;
            return;
        }
        if ((_unsent += message.size()) > _limits.unsentBytes) {
            _overflowed = true;
            return Post([this] { Abort(); });
        }
        Post([this, message = std::move(message), mayDrop, now = Clock::now()]() mutable {
            const bool isWriting = !_queue.IsEmpty();
            _queue.Push(std::move(message), mayDrop, now);
            if (!isWriting) WriteNext();
        });
    }

    /// Called by the hub during `Serve`, on the socket's own thread.
    void SignedIn() override { _ticket.Settle(); }

    void Close() override {
        Post([this] {
            _closing = true;
            if (_queue.IsEmpty()) return Abort();
            _lastCall.expires_after(std::chrono::seconds(1));
            _lastCall.async_wait([self = this->shared_from_this()](beast::error_code) { self->Abort(); });
        });
    }

private:
    template <class Step>
    void Post(Step step) {
        asio::post(_executor, [self = this->shared_from_this(), step = std::move(step)]() mutable { step(); });
    }

    /// A write is under way for as long as the queue is not empty.
    void WriteNext() {
        _unsent -= _queue.DropStale(Clock::now());
        if (_queue.IsEmpty()) {
            if (_closing) Abort();
            return;
        }
        _socket.async_write(
            asio::buffer(_queue.Front()),
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->Written(error); });
    }

    void Written(beast::error_code error) {
        _unsent -= _queue.Front().size();
        _queue.Pop();
        if (error || (_closing && _queue.IsEmpty())) return Abort();
        if (!_queue.IsEmpty()) WriteNext();
    }

    void Abort() { beast::get_lowest_layer(_socket).close(); }

    websocket::stream<Stream, false> _socket;
    const asio::any_io_executor _executor;
    asio::steady_timer _lastCall;
    Doorway::Ticket& _ticket;
    const Limits& _limits;
    Traffic& _traffic;
    SendQueue _queue;
    std::atomic<std::size_t> _unsent = 0;
    std::atomic<bool> _overflowed = false;
    bool _closing = false;
};

}  // namespace orvale::server
