#pragma once

#include <array>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "protocol/websocket_frames.h"
#include "server/net/arrivals.h"
#include "server/net/doorway.h"
#include "server/net/private/home.h"
#include "server/net/private/services.h"
#include "server/net/private/tls_stream.h"
#include "server/net/send_queue.h"

namespace orvale::server {

/// One player's WebSocket: feeds what arrives to the hub, and writes out what the hub sends, in order. It runs at its
/// home, which moves to the loop of a fellow member of its lobby once the player is seated, so that the datagrams
/// between them are relayed on one thread. All but `Send` and `Close` runs at home.
///
/// Once the upgrade is answered, the socket reads and writes its frames itself, never waiting: each time the system
/// has something for it, it reads until it has a message for the hub, and each write takes everything queued. So a
/// datagram costs one receive and one send, with no receive that finds nothing; over TLS the receive is the loop's own,
/// done as the socket's event is handled, and the frames are read from it there.
template <class Stream>
class PlayerSocket final : public Outlet, public std::enable_shared_from_this<PlayerSocket<Stream>> {
public:
    /// The ticket outlives `Serve`, and the services the socket. The stream's executor is a `HomeExecutor`.
    PlayerSocket(Stream stream, Doorway::Ticket& ticket, Services& services)
        : _stream(std::move(stream)),
          _executor(_stream.get_executor()),
          _home(_executor.template target<HomeExecutor>()->GetHome()),
          _lastCall(_executor),
          _ticket(ticket),
          _limits(services.limits),
          _traffic(services.traffic),
          _controlFrames(_limits.controlFrames),
          _reader(protocol::MaxClientMessageBytes),
          _queue(_limits.staleDatagram, _traffic.late) {}

    /// Runs the connection from its upgrade request until it stops reading.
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
    void SignedOut() override { _ticket.Unsettle(); }

    /// Called by the hub during `Serve`, at home.
    void Accompany(Outlet& fellow) override {
        if (auto* other = dynamic_cast<PlayerSocket*>(&fellow)) _moveTo = &other->_home.Loop();
    }

    void Close() override {
        Post([this] { CloseAfterWrites(); });
    }

private:
    static constexpr bool IsSecure = std::is_same_v<Stream, TlsStream>;
    /// What one turn reads at most before the socket lets the others have theirs; over TLS, a turn is bounded by its
    /// records and its time too.
    static constexpr std::size_t TurnBytes = 64 * 1024;
    /// What one write takes at most of what is queued.
    static constexpr std::size_t GatherBytes = 64 * 1024;
    /// Beyond this, what a turn or a write held is given back once it is done.
    static constexpr std::size_t KeptBytes = 4 * 1024;

    enum class Turn : std::uint8_t { Wait, Again, End };

    auto& Wire() { return beast::get_lowest_layer(_stream); }
    tcp::socket& Socket() { return Wire().socket(); }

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
        if (!co_await AcceptUpgrade(upgrade)) {
            Abort();
            co_return;
        }
        _hub = hub;
        _session = hub->Open(this->shared_from_this(), _ticket.origin, Clock::now());
        Heard();
        _silence.emplace(_executor);
        WatchSilence();

        for (auto turn = ReadTurn(); turn != Turn::End; turn = ReadTurn()) {
            // Nothing more of the socket's may be done here once it has moved.
            if (_moveTo && MoveIfIdle()) {
                co_await asio::post(_executor, use_awaitable);
                // A timer stays among those of the loop on which it was made, which it would wake.
                _silence.emplace(_executor);
                WatchSilence();
                continue;
            }
            if (turn == Turn::Again) {
                co_await asio::post(_executor, use_awaitable);
                continue;
            }
            beast::error_code error;
            if constexpr (IsSecure) {
                // What comes is received as it comes, and read at once, for as long as each turn ends in a wait
                // to read and nothing else is due; what is, is done here.
                if (_readAwaits == tcp::socket::wait_read) {
                    std::optional<Turn> last;
                    co_await Wire().async_receive_ahead(
                        [this, &last] {
                            last = TurnSafely();
                            return *last == Turn::Wait && _readAwaits == tcp::socket::wait_read && !_moveTo;
                        },
                        asio::redirect_error(use_awaitable, error));
                    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
                    if (error || last == Turn::End) break;
                    if (last == Turn::Again) co_await asio::post(_executor, use_awaitable);
                    // What else the last turn left due, the next one finds too.
                    continue;
                }
            }
            co_await Socket().async_wait(_readAwaits, asio::redirect_error(use_awaitable, error));
            if (error) break;
            MayRead();
        }
        if (_session) hub->Lose(*std::exchange(_session, std::nullopt), Clock::now());
        Abort();
    }

    /// Answers the upgrade request that the HTTP layer has read. False if it was refused.
    awaitable<bool> AcceptUpgrade(const HttpRequest& request) {
        const auto accept = protocol::frames::AcceptKeyOf(request[http::field::sec_websocket_key]);
        const bool isVersion = request[http::field::sec_websocket_version] == "13";
        const bool isAccepted = isVersion && !accept.empty();
        http::response<http::empty_body> answer(http::status::switching_protocols, request.version());
        if (isAccepted) {
            answer.set(http::field::upgrade, "websocket");
            answer.set(http::field::connection, "upgrade");
            answer.set(http::field::sec_websocket_accept, accept);
        } else {
            answer.result(isVersion ? http::status::bad_request : http::status::upgrade_required);
            if (!isVersion) answer.set(http::field::sec_websocket_version, "13");
            answer.keep_alive(false);
            answer.prepare_payload();
        }
        beast::error_code error;
        Wire().expires_after(_limits.httpTimeout);
        co_await http::async_write(_stream, answer, asio::redirect_error(use_awaitable, error));
        Wire().expires_never();
        co_return isAccepted && !error;
    }

    /// Reads what has come until it has handled a message, or the socket would block. A message a turn lets the
    /// others have theirs between, and lets a backlog be seen as one: a connection whose buffers still hold more has
    /// its counts read again at its next message, which tells how long that one has waited.
    Turn ReadTurn() {
        // What an earlier read brought beyond the message it handled comes first.
        if (!_partial.empty() && Take({})) return AfterMessage();
        if constexpr (IsSecure) Wire().BeginTurn();
        for (std::size_t taken = 0; taken < TurnBytes;) {
            auto& room = ReadRoom();
            const auto transfer = ReadSome(room);
            if (transfer.error) return Turn::End;
            if (transfer.isTurnOver) return Turn::Again;
            if (transfer.awaiting) {
                _readAwaits = *transfer.awaiting;
                return Turn::Wait;
            }
            taken += transfer.done;
            if (_isRefused) return Turn::End;
            // An ending connection's bytes are let go unread.
            if (_isEnding) continue;
            if (Take(std::span(room).first(transfer.done))) return AfterMessage();
            if (_isRefused) return Turn::End;
            // A short read left the system with nothing more: the next would only find nothing.
            if (IsEmpty()) return Wait();
        }
        return Turn::Again;
    }

    /// A turn from outside the coroutine, whose failure the coroutine raises once it is back.
    Turn TurnSafely() {
        try {
            return ReadTurn();
        } catch (...) {
            _failure = std::current_exception();
            return Turn::End;
        }
    }

    Turn AfterMessage() { return IsEmpty() && _partial.empty() ? Wait() : Turn::Again; }

    Turn Wait() {
        _readAwaits = tcp::socket::wait_read;
        return Turn::Wait;
    }

    /// Nothing is left to read without waiting for the socket.
    bool IsEmpty() {
        if constexpr (IsSecure) return Wire().IsEmpty();
        return _isDrained;
    }

    /// Handles the frames in what was read, after what was kept of a frame that an earlier read began, up to the
    /// first message. True if it handled one.
    bool Take(std::span<std::uint8_t> read) {
        auto unread = read;
        if (!_partial.empty()) {
            _partial.insert(_partial.end(), read.begin(), read.end());
            unread = _partial;
        }
        bool isHandled = false;
        while (!_isEnding && !isHandled && !unread.empty()) {
            const auto found = _reader.Next(unread);
            if (found.kind == protocol::frames::Reader::Found::More && found.consumed == 0) break;
            unread = unread.subspan(found.consumed);
            isHandled = found.kind == protocol::frames::Reader::Found::Message;
            Handle(found);
        }
        if (_isEnding) unread = {};
        // Kept in a buffer of the connection's own, since the room is the thread's.
        if (_partial.empty()) {
            _partial.assign(unread.begin(), unread.end());
        } else {
            _partial.erase(_partial.begin(), _partial.end() - static_cast<std::ptrdiff_t>(unread.size()));
        }
        if (_partial.empty() && _partial.capacity() > KeptBytes) std::vector<std::uint8_t>().swap(_partial);
        if (_partial.empty()) _reader.Release();
        return isHandled;
    }

    void Handle(const protocol::frames::Reader::Found& found) {
        using Found = protocol::frames::Reader::Found;
        if (found.kind == Found::More) return;
        Heard();
        switch (found.kind) {
            case Found::Message: {
                const auto now = Clock::now();
                _hub->Receive(*_session, found.payload, now, ArrivedBy(now));
                return;
            }
            case Found::Ping:
            case Found::Pong:
                if (!_controlFrames.TrySpend(Clock::now())) return Refuse();
                if (found.kind == Found::Pong) return;
                _pong.assign(found.payload.begin(), found.payload.end());
                _isPongDue = true;
                return Kick();
            case Found::Close: return End(CloseAnswerTo(found.payload));
            default: return End(ProtocolError);
        }
    }

    static constexpr std::array<std::uint8_t, 2> ProtocolError{0x03, 0xEA};
    static constexpr std::array<std::uint8_t, 2> PolicyViolation{0x03, 0xF0};

    /// A closing frame's status goes back to it, and none answers none, as the protocol asks; a status that may not
    /// be sent (1005 and 1006 among them), or a payload too short to hold one, breaks the protocol.
    static std::span<const std::uint8_t> CloseAnswerTo(std::span<const std::uint8_t> payload) {
        if (payload.empty()) return {};
        const auto status = payload.size() < 2 ? 0 : payload[0] << 8 | payload[1];
        const bool isSendable = (status >= 1000 && status <= 1003) || (status >= 1007 && status <= 1014) ||
                                (status >= 3000 && status <= 4999);
        return isSendable ? payload.first(2) : std::span<const std::uint8_t>(ProtocolError);
    }

    /// Ends the connection as the protocol asks: a closing frame, then nothing more read but until the client has
    /// gone, or for a second at most, so that what it sent meanwhile does not reset the connection.
    void End(std::span<const std::uint8_t> status) {
        if (_isEnding) return;
        _isEnding = true;
        if (_session) _hub->Lose(*std::exchange(_session, std::nullopt), Clock::now());
        _closeStatus.assign(status.begin(), status.end());
        _isCloseDue = true;
        Kick();
        Linger();
    }

    /// Past a budget, the connection is told why if its socket takes that at once, and closed without lingering, since
    /// what it sends meanwhile would only cost more.
    void Refuse() {
        End(PolicyViolation);
        _isRefused = true;
    }

    /// When the message just read arrived, from the connection's counts and the system's stamp (`Arrivals`). The
    /// counts see a wait behind other messages, the stamp one in an otherwise empty buffer.
    Time ArrivedBy(Time now) {
        const auto descriptor = Socket().native_handle();
        if constexpr (IsSecure) {
            int waiting = 0;
            const auto stamp = Wire().ArrivedBy();
            if (!Wire().IsDrained() && ioctl(descriptor, FIONREAD, &waiting) != 0)
                return std::min(now, stamp.value_or(now));
            const auto system = static_cast<std::uint64_t>(std::max(waiting, 0));
            return _arrivals.ArrivedBy(now, Wire().Received() + system, system + Wire().Held(), stamp,
                                       &LoopDelay::OfThisThread());
        }
        return _arrivals.ArrivedBy(descriptor, now, 0, _isDrained);
    }

    Transfer ReadSome(std::span<std::uint8_t> into) {
        if constexpr (IsSecure) {
            return Wire().ReadSome(into);
        } else {
            std::optional<Time> stamp;
            const auto got = Arrivals::Receive(Socket().native_handle(), into.data(), into.size(), stamp);
            _isDrained = got < static_cast<ssize_t>(into.size());
            if (got > 0) return {.done = static_cast<std::size_t>(got)};
            if (got == 0) return {.error = asio::error::eof};
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {.awaiting = tcp::socket::wait_read};
            return {.error = beast::error_code(errno, boost::system::system_category())};
        }
    }

    Transfer WriteSome(std::span<const std::uint8_t> from) {
        if constexpr (IsSecure) {
            return Wire().WriteSome(from);
        } else {
            const auto sent = send(Socket().native_handle(), from.data(), from.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent >= 0) return {.done = static_cast<std::size_t>(sent)};
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return {.awaiting = tcp::socket::wait_write};
            return {.error = beast::error_code(errno, boost::system::system_category())};
        }
    }

    void MayRead() {
        if constexpr (IsSecure) {
            Wire().MayRead();
        } else {
            _isDrained = false;
        }
    }

    /// This thread's room for what one read brings: a record's worth, the most that OpenSSL gives at once. What was
    /// read there is handled, or kept by the connection, before another socket reads.
    static std::vector<std::uint8_t>& ReadRoom() {
        thread_local std::vector<std::uint8_t> room(16 * 1024);
        return room;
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
            _isPingDue = true;
            Kick();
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
        if (IsWriting() || _closing || _isEnding) return false;
        _moveTo = nullptr;

        auto& wire = Socket();
        beast::error_code error;
        const auto protocol = wire.local_endpoint(error).protocol();
        if (error) return false;
        _home.MoveTo(loop, [&] {
            const auto descriptor = wire.release(error);
            if (!error) wire = tcp::socket(wire.get_executor(), protocol, descriptor);
        });
        return true;
    }

    /// Begins a write, at home, if none is under way.
    void Kick() {
        {
            const std::scoped_lock lock(_mutex);
            if (std::exchange(_isWriting, true)) return;
        }
        WriteNext();
    }

    /// Writes out what is queued, at home, for as long as `_isWriting`.
    void WriteNext() {
        while (true) {
            if (_written == _writing.size() && !Gather()) {
                if (_closing || _isEnding) Finish();
                return;
            }
            while (_written < _writing.size()) {
                const auto transfer = WriteSome(std::span(_writing).subspan(_written));
                if (transfer.error) return Abort();
                if (transfer.awaiting) {
                    Socket().async_wait(*transfer.awaiting, [self = this->shared_from_this()](beast::error_code error) {
                        if (error) return self->Abort();
                        self->WriteNext();
                    });
                    return;
                }
                _written += transfer.done;
            }
            // What was written leaves `_unsent` at the next gathering, under the same lock.
            _writing.clear();
            _written = 0;
            if (_writing.capacity() > KeptBytes) std::vector<std::uint8_t>().swap(_writing);
        }
    }

    /// Frames what is due into `_writing`: the control frames, then as much of the queue as one write takes. False,
    /// and the write over, if nothing is.
    bool Gather() {
        if (_isPongDue) protocol::frames::Append(_writing, protocol::frames::Opcode::Pong, _pong);
        if (_isPingDue) protocol::frames::Append(_writing, protocol::frames::Opcode::Ping, {});
        _isPongDue = _isPingDue = false;
        // After a closing frame, nothing may follow.
        if (_isCloseDue) {
            protocol::frames::Append(_writing, protocol::frames::Opcode::Close, _closeStatus);
            _isCloseDue = false;
            _isCloseSent = true;
        }
        const std::scoped_lock lock(_mutex);
        _unsent -= std::exchange(_writingUnsent, 0);
        const auto now = Clock::now();
        while (!_isCloseSent && _writing.size() < GatherBytes) {
            _unsent -= _queue.DropStale(now);
            if (_queue.IsEmpty()) break;
            const auto& message = _queue.Front();
            protocol::frames::Append(_writing, protocol::frames::Opcode::Binary, message);
            _writingUnsent += message.size();
            _queue.Pop();
        }
        if (_writing.empty()) _isWriting = false;
        return !_writing.empty();
    }

    /// Hub-initiated: once what was queued has gone, or after a second, the socket is closed.
    void CloseAfterWrites() {
        _closing = true;
        if (!IsWriting()) return Abort();
        _lastCall.expires_after(std::chrono::seconds(1));
        _lastCall.async_wait([self = this->shared_from_this()](beast::error_code) { self->Abort(); });
    }

    /// Bounds how long an ending connection is read for.
    void Linger() {
        _lastCall.expires_after(std::chrono::seconds(1));
        _lastCall.async_wait([self = this->shared_from_this()](beast::error_code) { self->Abort(); });
    }

    /// Everything due has been written.
    void Finish() {
        if (!_isEnding) return Abort();
        if (_isShutDown) return;
        _isShutDown = true;
        // The client closes once it has our closing frame; until then what it sends is read and let go.
        if constexpr (IsSecure) Wire().NotifyClose();
        beast::error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    void Abort() {
        if (_silence) _silence->cancel();
        _lastCall.cancel();
        Wire().close();
    }

    Stream _stream;
    const asio::any_io_executor _executor;
    Home& _home;
    asio::steady_timer _lastCall;
    Doorway::Ticket& _ticket;
    const Limits& _limits;
    Traffic& _traffic;
    Hub* _hub = nullptr;
    std::optional<Hub::SessionId> _session;
    /// Where the hub has asked the socket to move, until it has.
    asio::io_context* _moveTo = nullptr;
    Arrivals _arrivals;
    Time _lastHeard;
    bool _isPinged = false;
    /// The client's pings and pongs, which no message budget counts.
    RateLimit _controlFrames;
    std::optional<asio::steady_timer> _silence;

    // Reading.
    protocol::frames::Reader _reader;
    /// The start of a frame that the next read is to finish.
    std::vector<std::uint8_t> _partial;
    tcp::socket::wait_type _readAwaits = tcp::socket::wait_read;
    /// What a turn outside the coroutine threw.
    std::exception_ptr _failure;
    /// A plain socket's last receive took less than it asked for.
    bool _isDrained = false;

    // Writing, at home.
    /// Framed and being written, and how much of it has gone.
    std::vector<std::uint8_t> _writing;
    std::size_t _written = 0;
    /// The bytes of the queue's messages in `_writing`.
    std::size_t _writingUnsent = 0;
    std::vector<std::uint8_t> _pong;
    std::vector<std::uint8_t> _closeStatus;
    bool _isPongDue = false;
    bool _isPingDue = false;
    bool _isCloseDue = false;
    bool _isCloseSent = false;
    /// The hub has closed it: it goes once what was queued has been written.
    bool _closing = false;
    /// The client broke the protocol or asked to close: it goes once the closing frame is written and it has gone.
    bool _isEnding = false;
    /// It went past a budget: it goes as soon as the turn is over.
    bool _isRefused = false;
    bool _isShutDown = false;

    /// These are shared with the hub's threads.
    std::mutex _mutex;
    SendQueue _queue;
    std::size_t _unsent = 0;
    bool _overflowed = false;
    bool _isWriting = false;
};

}  // namespace orvale::server
