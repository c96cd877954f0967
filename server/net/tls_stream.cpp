#include "server/net/private/tls_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <boost/asio/ssl/error.hpp>
#include <sys/socket.h>

#include "protocol/socket_bio.h"
#include "server/net/arrivals.h"

namespace orvale::server {

/// OpenSSL's access to a player's socket. It never blocks and never raises SIGPIPE, and it reads the descriptor from
/// the socket at each call, so that once the socket is closed it reaches no other.
struct SocketBio {
    static TlsStream::Core& CoreOf(BIO* bio) { return *static_cast<TlsStream::Core*>(BIO_get_data(bio)); }

    static bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    static int Receive(BIO* bio, char* into, int size) {
        BIO_clear_retry_flags(bio);
        auto& core = CoreOf(bio);
        if (core.isRefused) return -1;
        if (core.isTurnOver) {
            BIO_set_retry_read(bio);
            return -1;
        }
        auto& stash = core.stash;
        const auto wanted = static_cast<std::size_t>(size);
        if (stash.Held() == 0) {
            if (core.drained) {
                BIO_set_retry_read(bio);
                return -1;
            }
            // What is asked for at once is read straight to OpenSSL; less fills the stash too.
            const bool direct = wanted >= TlsStream::Stash::Bytes;
            const auto asked = direct ? wanted : stash.bytes.size();
            const auto got = Arrivals::Receive(core.socket.native_handle(), direct ? into : stash.bytes.data(), asked,
                                               core.arrivedBy);
            core.drained = got < static_cast<ssize_t>(asked);
            if (got > 0) core.received += static_cast<std::uint64_t>(got);
            if (got == 0) BIO_set_flags(bio, BIO_FLAGS_IN_EOF);
            if (got < 0 && WouldBlock()) BIO_set_retry_read(bio);
            if (got <= 0 || direct) return static_cast<int>(got);
            stash.begin = 0;
            stash.end = static_cast<std::uint16_t>(got);
        }
        const auto given = std::min(wanted, stash.Held());
        std::memcpy(into, stash.bytes.data() + stash.begin, given);
        stash.begin += static_cast<std::uint16_t>(given);
        return static_cast<int>(given);
    }

    static int Send(BIO* bio, const char* from, int size) {
        BIO_clear_retry_flags(bio);
        const auto sent =
            send(CoreOf(bio).socket.native_handle(), from, static_cast<std::size_t>(size), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && WouldBlock()) BIO_set_retry_write(bio);
        return static_cast<int>(sent);
    }

    static long Control(BIO* bio, int command, long number, void* pointer) {
        if (command == BIO_CTRL_PENDING) return static_cast<long>(CoreOf(bio).stash.Held());
        return protocol::SocketBioControl(bio, command, number, pointer);
    }

    /// Counts each record that OpenSSL reads against its turn and the client's budget, and each KeyUpdate against the
    /// client's budget of those.
    static void Heard(int isWritten, int, int type, const void* bytes, std::size_t size, SSL*, void* held) {
        if (isWritten != 0) return;
        auto& core = *static_cast<TlsStream::Core*>(held);
        const auto now = asio::steady_timer::clock_type::now();
        if (type == SSL3_RT_HEADER) {
            if (++core.turnRead > core.turnRecords || now >= core.turnEnds) core.isTurnOver = true;
            if (!core.records.TrySpend(now)) core.isRefused = true;
        }
        const bool isKeyUpdate =
            type == SSL3_RT_HANDSHAKE && size > 0 && *static_cast<const std::uint8_t*>(bytes) == SSL3_MT_KEY_UPDATE;
        if (isKeyUpdate && !core.keyUpdates.TrySpend(now)) core.isRefused = true;
    }

    static void Listen(TlsStream::Core& core) {
        SSL_set_msg_callback(core.tls.get(), Heard);
        SSL_set_msg_callback_arg(core.tls.get(), &core);
    }

    static BIO_METHOD* Method() {
        static BIO_METHOD* const method = protocol::MakeSocketBio("player socket", Receive, Send, Control);
        return method;
    }
};

namespace {

void Throw(const char* what) {
    throw beast::system_error(beast::error_code(static_cast<int>(ERR_get_error()), asio::error::get_ssl_category()),
                              what);
}

}  // namespace

TlsStream::TlsStream(tcp::socket socket, SSL_CTX* context, const Limits& limits)
    : _core(std::make_shared<Core>(std::move(socket), limits)) {
    _core->tls.reset(SSL_new(context));
    if (!_core->tls) Throw("SSL_new");
    Arrivals::Stamp(_core->socket.native_handle());
    auto* bio = BIO_new(SocketBio::Method());
    if (bio == nullptr) Throw("BIO_new");
    BIO_set_data(bio, _core.get());
    SSL_set_bio(_core->tls.get(), bio, bio);
    SSL_set_accept_state(_core->tls.get());
    SocketBio::Listen(*_core);
    // A write may take part of what it is given, and is tried again with the same bytes from wherever they now are.
    SSL_set_mode(_core->tls.get(),
                 SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
}

TlsStream::ReceiveStatus TlsStream::ReceiveAhead(Core& core, beast::error_code& error) {
    auto& stash = core.stash;
    // OpenSSL has yet to read what an earlier receive brought.
    if (stash.Held() > 0) return ReceiveStatus::done;
    while (true) {
        const auto got =
            Arrivals::Receive(core.socket.native_handle(), stash.bytes.data(), stash.bytes.size(), core.arrivedBy);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && SocketBio::WouldBlock()) return ReceiveStatus::not_done;
        if (got < 0) {
            error = beast::error_code(errno, boost::system::system_category());
            return ReceiveStatus::done;
        }
        // The end of the connection, which OpenSSL's next read finds for itself.
        if (got == 0) {
            core.drained = false;
            return ReceiveStatus::done;
        }
        stash.begin = 0;
        stash.end = static_cast<std::uint16_t>(got);
        core.received += static_cast<std::uint64_t>(got);
        core.drained = got < static_cast<ssize_t>(stash.bytes.size());
        return core.drained ? ReceiveStatus::done_and_exhausted : ReceiveStatus::done;
    }
}

void TlsStream::BeginTurn(Core& core) {
    // What watches the handshake may take OpenSSL's account of it for itself, and stop it once done.
    if (!core.isHeard && SSL_is_init_finished(core.tls.get()) == 1) {
        SocketBio::Listen(core);
        core.isHeard = true;
    }
    // A turn is over once it has read the header of a record too many, whose rest is the next turn's.
    core.turnRead = core.isTurnOver ? 1 : 0;
    core.turnEnds = asio::steady_timer::clock_type::now() + core.turnTime;
    core.isTurnOver = false;
}

Transfer TlsStream::ReadSome(std::span<std::uint8_t> into) {
    if (!_core->socket.is_open()) return {.error = asio::error::bad_descriptor};
    ClearErrors();
    std::size_t done = 0;
    const int result = SSL_read_ex(_core->tls.get(), into.data(), into.size(), &done);
    return Judge(*_core, result, done);
}

Transfer TlsStream::WriteSome(std::span<const std::uint8_t> from) {
    if (!_core->socket.is_open()) return {.error = asio::error::bad_descriptor};
    ClearErrors();
    std::size_t done = 0;
    const int result = SSL_write_ex(_core->tls.get(), from.data(), from.size(), &done);
    return Judge(*_core, result, done);
}

void TlsStream::NotifyClose() {
    if (!_core->socket.is_open()) return;
    ClearErrors();
    SSL_shutdown(_core->tls.get());
}

void TlsStream::expires_at(TimePoint deadline) {
    _core->expiry = deadline;
    _core->deadline.expires_at(deadline);
    _core->deadline.async_wait([held = std::weak_ptr(_core)](beast::error_code error) {
        const auto core = held.lock();
        if (error || !core || core->underway == 0 || core->expiry > asio::steady_timer::clock_type::now()) return;
        Failure(*core, beast::error::timeout);
    });
}

void TlsStream::expires_never() {
    _core->expiry = TimePoint::max();
    _core->deadline.cancel();
}

void TlsStream::close() {
    beast::error_code ignored;
    _core->deadline.cancel();
    _core->socket.close(ignored);
}

Transfer TlsStream::Judge(Core& core, int result, std::size_t done) {
    const int cause = errno;
    if (core.isRefused) return {.error = make_error_code(boost::system::errc::protocol_error)};
    switch (SSL_get_error(core.tls.get(), result)) {
        case SSL_ERROR_NONE: return {.done = done};
        // What OpenSSL was refused for the turn's sake has come, unread.
        case SSL_ERROR_WANT_READ:
            if (core.isTurnOver) return {.isTurnOver = true};
            return {.awaiting = tcp::socket::wait_read};
        case SSL_ERROR_WANT_WRITE: return {.awaiting = tcp::socket::wait_write};
        case SSL_ERROR_ZERO_RETURN: return {.error = asio::error::eof};
        case SSL_ERROR_SYSCALL:
            if (ERR_peek_error() == 0) {
                if (cause == 0) return {.error = asio::ssl::error::stream_truncated};
                return {.error = beast::error_code(cause, boost::system::system_category())};
            }
            [[fallthrough]];
        default: {
            const auto code = ERR_get_error();
            if (ERR_GET_REASON(code) == SSL_R_UNEXPECTED_EOF_WHILE_READING) {
                return {.error = asio::ssl::error::stream_truncated};
            }
            return {.error = beast::error_code(static_cast<int>(code), asio::error::get_ssl_category())};
        }
    }
}

beast::error_code TlsStream::Failure(Core& core, beast::error_code error) {
    if (error == beast::error::timeout) {
        core.timedOut = true;
        beast::error_code ignored;
        core.socket.close(ignored);
    }
    if (core.timedOut && error == asio::error::operation_aborted) return beast::error::timeout;
    return error;
}

asio::mutable_buffer TlsStream::Scratch() {
    // Made on a thread's first use, so that threads that never write TLS hold none.
    thread_local const auto room = std::make_unique_for_overwrite<std::byte[]>(GatherBytes);
    return {room.get(), GatherBytes};
}

}  // namespace orvale::server
