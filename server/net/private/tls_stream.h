#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include <boost/asio/async_result.hpp>
#include <boost/asio/compose.hpp>
#include <boost/asio/detail/bind_handler.hpp>
#include <boost/asio/detail/fenced_block.hpp>
#include <boost/asio/detail/handler_alloc_helpers.hpp>
#include <boost/asio/detail/handler_work.hpp>
#include <boost/asio/detail/reactor.hpp>
#include <boost/asio/detail/reactor_op.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/version.hpp>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include "server/base/limits.h"
#include "server/net/private/asio.h"

// The receive ahead below is given to asio's reactor directly, through types that asio keeps to itself; they are
// known to behave so in this version only.
static_assert(BOOST_VERSION / 100 == 1081, "check TlsStream's receive ahead against this version of asio's reactor");

namespace orvale::server {

/// What a read or a write that never waits came to.
struct Transfer {
    /// How to wait on the socket before trying again, if it would have blocked.
    std::optional<tcp::socket::wait_type> awaiting;
    beast::error_code error;
    std::size_t done = 0;
    /// The read turn has read all the records or taken all the time it may (`TlsStream::BeginTurn`); what has come
    /// is left for the next turn, which may begin at once.
    bool isTurnOver = false;
};

/// The server's end of a TLS connection, as the HTTP layer above expects of a stream: a handshake, reads, writes and
/// a deadline; and reads and writes that never wait, for a player's socket. OpenSSL reads and writes the socket itself
/// without blocking, and the loop waits on the socket whenever it would block (or, for a player's socket, receives
/// ahead for it into the stream's small stash), so the only record buffers are OpenSSL's own, which it is told to free
/// whenever no record is half read or half written: a connection at rest, as most are between a player's datagrams,
/// holds only its TLS state.
///
/// It is its own lowest layer, with a deadline as Beast's TCP stream has: an operation under way when the deadline
/// passes, or begun after it, fails with `beast::error::timeout`, and the socket is closed. A read and a write may be
/// under way at once; the stream must outlive them.
///
/// OpenSSL handles any number of records that hold no data within one read, so reads come in turns, each of which
/// handles at most `Limits::turnRecords` records, for at most `Limits::turnTime`, before the loop's other connections
/// have theirs. A client's KeyUpdates past `Limits::keyUpdates`, or its records past `Limits::records`, end the stream
/// with `errc::protocol_error`.
class TlsStream {
public:
    using executor_type = tcp::socket::executor_type;
    using TimePoint = asio::steady_timer::time_point;

    /// The socket has the first record of its client's hello waiting.
    TlsStream(tcp::socket socket, SSL_CTX* context, const Limits& limits);

    executor_type get_executor() { return _core->socket.get_executor(); }
    tcp::socket& socket() { return _core->socket; }
    SSL* native_handle() { return _core->tls.get(); }

    /// By when the bytes last read from the socket had all arrived, as the system stamped them; none if it did not.
    std::optional<TimePoint> ArrivedBy() const { return _core->arrivedBy; }

    /// Bytes taken from the socket since the stream began.
    std::uint64_t Received() const { return _core->received; }

    /// Bytes taken from the socket that OpenSSL has yet to read.
    std::size_t Held() const { return _core->stash.Held(); }

    /// The system had nothing more for the socket when it last received: it received less than it asked for. Until
    /// the socket has been waited on again, OpenSSL is not let receive, since that would only find nothing.
    bool IsDrained() const { return _core->drained; }
    /// Nothing is left to read without waiting for the socket: it is drained, and neither the stream nor OpenSSL
    /// holds anything.
    bool IsEmpty() const { return _core->drained && Held() == 0 && SSL_pending(_core->tls.get()) == 0; }
    /// The socket has been waited on, and may have something to read.
    void MayRead() { _core->drained = false; }

    /// Waits until the socket has something, receives it for OpenSSL's next reads as it comes, and calls `step`, again
    /// after each receive for as long as `step` returns true; then completes. A wait of asio's would change the
    /// socket's registration with the loop for each wait, one system call more for each message, and complete through
    /// the handler's executor each time; this leaves the registration as it is, and only `step` runs for each receive.
    /// What came since the last receive found nothing is received at once. `step` runs on the loop, and must not
    /// throw. Completes with the receive's error, if one failed; an end of the connection is left for the reads to
    /// find.
    template <class Step, class Token>
    auto async_receive_ahead(Step step, Token&& token) {
        return asio::async_initiate<Token, void(beast::error_code)>(
            [core = _core.get()](auto handler, Step step) {
                StartReceiveAhead(*core, std::move(step), std::move(handler));
            },
            token, std::move(step));
    }

    /// Begins a read turn, which the reads that follow share; an operation below begins one at each step.
    void BeginTurn() { BeginTurn(*_core); }
    /// Reads what has come, as much as one record holds at most, without waiting.
    Transfer ReadSome(std::span<std::uint8_t> into);
    /// Writes as much as the socket takes of `from`, without waiting. If it would block, the next call must be given
    /// the same bytes again, from wherever they then are.
    Transfer WriteSome(std::span<const std::uint8_t> from);
    /// Sends its close_notify if the socket takes it at once, and waits for nothing.
    void NotifyClose();

    void expires_at(TimePoint deadline);
    void expires_after(asio::steady_timer::duration span) { expires_at(asio::steady_timer::clock_type::now() + span); }
    void expires_never();
    /// Ends whatever is under way, which then fails.
    void close();

    template <class Token>
    auto async_handshake(Token&& token) {
        return Start(token, [](SSL* tls, std::size_t&) { return SSL_do_handshake(tls); });
    }

    template <class MutableBuffers, class Token>
    auto async_read_some(const MutableBuffers& buffers, Token&& token) {
        const auto into = FirstOf<asio::mutable_buffer>(buffers);
        return Start(token, [into](SSL* tls, std::size_t& done) {
            return into.size() == 0 ? 1 : SSL_read_ex(tls, into.data(), into.size(), &done);
        });
    }

    /// Small pieces, such as a WebSocket frame's header and its payload, go out together in one record.
    template <class ConstBuffers, class Token>
    auto async_write_some(const ConstBuffers& buffers, Token&& token) {
        return Start(token, [buffers](SSL* tls, std::size_t& done) {
            const auto piece = Gathered(buffers);
            return piece.size() == 0 ? 1 : SSL_write_ex(tls, piece.data(), piece.size(), &done);
        });
    }

    friend void beast_close_socket(TlsStream& stream) { stream.close(); }

private:
    /// What was received beyond what OpenSSL asked for. OpenSSL asks for a record's header and then for the rest of it,
    /// so a small record, such as a datagram's, comes in one receive.
    struct Stash {
        static constexpr std::size_t Bytes = 512;

        std::size_t Held() const { return end - begin; }

        std::array<char, Bytes> bytes;
        std::uint16_t begin = 0;
        std::uint16_t end = 0;
    };

    struct Core {
        Core(tcp::socket connection, const Limits& limits)
            : socket(std::move(connection)),
              deadline(socket.get_executor()),
              turnRecords(limits.turnRecords),
              turnTime(limits.turnTime),
              keyUpdates(limits.keyUpdates),
              records(limits.records) {}

        tcp::socket socket;
        std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
        asio::steady_timer deadline;
        TimePoint expiry = TimePoint::max();
        std::size_t underway = 0;
        bool timedOut = false;
        std::optional<TimePoint> arrivedBy;
        std::uint64_t received = 0;
        bool drained = false;
        Stash stash;
        const std::size_t turnRecords;
        const asio::steady_timer::duration turnTime;
        /// The present turn's records, and when its time is up. Once it is over, OpenSSL is given nothing more.
        std::size_t turnRead = 0;
        TimePoint turnEnds = TimePoint::max();
        bool isTurnOver = false;
        RateLimit keyUpdates;
        RateLimit records;
        /// The client has broken a limit: OpenSSL is given nothing more, and every call fails.
        bool isRefused = false;
        /// OpenSSL tells the stream of each record and message since the handshake ended, whoever it told meanwhile.
        bool isHeard = false;
        /// The loop of the socket's last receive ahead, and its reactor.
        asio::execution_context* reactorOf = nullptr;
        asio::detail::reactor* reactor = nullptr;
    };

    /// OpenSSL's way to the socket.
    friend struct SocketBio;

    using ReceiveStatus = asio::detail::reactor_op::status;

    static void BeginTurn(Core& core);

    /// Receives what has come into the stash: `not_done` if nothing has, `done_and_exhausted` if the system has nothing
    /// more for now.
    static ReceiveStatus ReceiveAhead(Core& core, beast::error_code& error);

    /// A receive that the loop performs once the socket has something, or at once if it may have; given to the loop
    /// again for as long as its step asks.
    template <class Step, class Handler>
    class ReceiveAheadOp final : public asio::detail::reactor_op {
    public:
        BOOST_ASIO_DEFINE_HANDLER_PTR(ReceiveAheadOp);

        ReceiveAheadOp(Core& core, Step& step, Handler& handler)
            : reactor_op(beast::error_code(), &ReceiveAheadOp::Perform, &ReceiveAheadOp::Finish),
              _core(core),
              _step(std::move(step)),
              _handler(std::move(handler)),
              _work(_handler, core.socket.get_executor()) {}

        static ReceiveStatus Perform(reactor_op* base) {
            auto* op = static_cast<ReceiveAheadOp*>(base);
            return ReceiveAhead(op->_core, op->ec_);
        }

        /// Without an owner, the loop is being destroyed, and the handler is let go uncalled.
        static void Finish(void* owner, asio::detail::operation* base, const beast::error_code&, std::size_t) {
            auto* op = static_cast<ReceiveAheadOp*>(base);
            if (owner && !op->ec_ && op->_step()) return Queue(op->_core, op);
            ptr held = {asio::detail::addressof(op->_handler), op, op};
            asio::detail::handler_work<Handler, executor_type> work(std::move(op->_work));
            // The handler is moved out before the operation's memory, which it may own, is given back.
            asio::detail::binder1<Handler, beast::error_code> bound(op->_handler, op->ec_);
            held.h = asio::detail::addressof(bound.handler_);
            held.reset();
            if (!owner) return;
            asio::detail::fenced_block fence(asio::detail::fenced_block::half);
            work.complete(bound, bound.handler_);
        }

    private:
        Core& _core;
        Step _step;
        Handler _handler;
        asio::detail::handler_work<Handler, executor_type> _work;
    };

    /// asio keeps a socket's registration with its loop to itself; the receive above is given to the loop with it.
    struct SocketInternals : tcp::socket {
        static auto& Of(tcp::socket& socket) { return socket.*(&SocketInternals::impl_); }
    };

    template <class Step, class Handler>
    static void StartReceiveAhead(Core& core, Step step, Handler handler) {
        using Op = ReceiveAheadOp<Step, Handler>;
        typename Op::ptr held = {asio::detail::addressof(handler), Op::ptr::allocate(handler), nullptr};
        held.p = new (held.v) Op(core, step, handler);
        Queue(core, held.p);
        held.v = held.p = nullptr;
    }

    /// Speculative: tried at once only if the socket was seen to have something since the last receive found nothing;
    /// otherwise queued for the socket's next event, with its registration left as it is.
    static void Queue(Core& core, asio::detail::reactor_op* op) {
        auto& internals = SocketInternals::Of(core.socket);
        auto& implementation = internals.get_implementation();
        // Looked up only when the socket is new to a loop, since the look-up takes a lock.
        auto& context = internals.get_service().context();
        if (core.reactorOf != &context) {
            core.reactor = &asio::use_service<asio::detail::reactor>(context);
            core.reactorOf = &context;
        }
        core.reactor->start_op(asio::detail::reactor::read_op, implementation.socket_, implementation.reactor_data_, op,
                               false, true);
    }

    /// Calls `step` until it no longer would block, then completes with its error and the bytes it moved.
    template <class Step>
    class Operation {
    public:
        Operation(Core& core, Step step) : _core(core), _step(std::move(step)) {}

        template <class Self>
        void operator()(Self& self, beast::error_code waited = {}) {
            if (_finished) return Complete(self);
            const bool first = !_begun;
            if (first) {
                _begun = true;
                ++_core.underway;
            }
            // Whatever it waited for, the socket may have something again.
            if (!first) _core.drained = false;
            if (waited) {
                _outcome = {.error = Failure(_core, waited)};
            } else if (first && _core.expiry <= asio::steady_timer::clock_type::now()) {
                _outcome = {.error = Failure(_core, beast::error::timeout)};
            } else if (!_core.socket.is_open()) {
                // As after a turn, when the deadline closed the socket meanwhile.
                _outcome = {.error = _core.timedOut ? make_error_code(beast::error::timeout)
                                                    : make_error_code(asio::error::bad_descriptor)};
            } else {
                ClearErrors();
                BeginTurn(_core);
                std::size_t done = 0;
                const int result = _step(_core.tls.get(), done);
                _outcome = Judge(_core, result, done);
            }
            if (_outcome.isTurnOver) return asio::post(_core.socket.get_executor(), std::move(self));
            if (_outcome.awaiting) return _core.socket.async_wait(*_outcome.awaiting, std::move(self));
            _finished = true;
            // A completion never runs inside the call that began it.
            if (first) return asio::post(_core.socket.get_executor(), std::move(self));
            Complete(self);
        }

    private:
        template <class Self>
        void Complete(Self& self) {
            --_core.underway;
            self.complete(_outcome.error, _outcome.done);
        }

        Core& _core;
        Step _step;
        Transfer _outcome;
        bool _begun = false;
        bool _finished = false;
    };

    template <class Token, class Step>
    auto Start(Token& token, Step step) {
        return asio::async_compose<Token, void(beast::error_code, std::size_t)>(
            Operation<Step>(*_core, std::move(step)), token, _core->socket);
    }

    /// Empties this thread's queue of OpenSSL's errors, which `Judge` reads, before a call. It is nearly always empty
    /// already, and looking costs less than emptying all its places.
    static void ClearErrors() {
        if (ERR_peek_error() != 0) ERR_clear_error();
    }

    /// Reads what OpenSSL made of a call that returned `result`; call it at once, while `errno` is the call's.
    static Transfer Judge(Core& core, int result, std::size_t done);
    static beast::error_code Failure(Core& core, beast::error_code error);

    /// The only buffer that holds anything, or as much as fits in one record of them all copied together.
    template <class ConstBuffers>
    static asio::const_buffer Gathered(const ConstBuffers& buffers) {
        const auto first = FirstOf<asio::const_buffer>(buffers);
        if (first.size() >= GatherBytes || first.size() == asio::buffer_size(buffers)) return first;
        const auto room = Scratch();
        return {room.data(), asio::buffer_copy(room, buffers)};
    }

    /// The first that is not empty, as a stream reads or writes only one at a time.
    template <class Buffer, class Buffers>
    static Buffer FirstOf(const Buffers& buffers) {
        for (auto piece = asio::buffer_sequence_begin(buffers); piece != asio::buffer_sequence_end(buffers); ++piece) {
            if (const Buffer buffer(*piece); buffer.size() > 0) return buffer;
        }
        return {};
    }

    static constexpr std::size_t GatherBytes = 16 * 1024;
    /// This thread's room for gathering, `GatherBytes` long. What was gathered there is not needed again: OpenSSL has
    /// made its record of it by the time another stream uses the room.
    static asio::mutable_buffer Scratch();

    std::shared_ptr<Core> _core;
};

}  // namespace orvale::server
