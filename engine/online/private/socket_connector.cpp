#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include "engine/online/link.h"
#include "protocol/digest.h"
#include "protocol/socket_bio.h"
#include "protocol/websocket_frames.h"

namespace orvale::online {
namespace {

namespace asio = boost::asio;
namespace frames = protocol::frames;

using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;
using protocol::Bytes;
using protocol::ServerAddress;
using Clock = std::chrono::steady_clock;

constexpr auto OpenWithin = 10s;
/// A line silent for this long is taken for broken; it is pinged after half of it.
constexpr auto LongestSilence = 10s;
constexpr auto FlushWithin = 300ms;
constexpr std::size_t MaxUnsentBytes = 1024 * 1024;
constexpr std::size_t MaxUnreadBytes = 16 * 1024 * 1024;
/// The most that the server's answer to the upgrade may take.
constexpr std::size_t MostUpgradeAnswerBytes = 8 * 1024;
/// Room for one read, as much as a record holds; the room grows only for a frame that does not fit.
constexpr std::size_t ReadRoomBytes = 16 * 1024 + 64;
/// What a socket's buffers keep between reads and writes; more is let go once they are empty.
constexpr std::size_t KeptBytes = 64 * 1024;
/// Reads at one turn of the loop before the other sockets have theirs.
constexpr int ReadsATurn = 16;
/// What the system may hold unsent for a socket. Beyond it a send is refused and the rest waits in the socket's own
/// queue, not yet framed, where a stale datagram can still be dropped.
constexpr int MostUnsentInSystemBytes = 16 * 1024;
/// Framed from the socket's queue at a time, once what was framed before has been written.
constexpr std::size_t FramedAtOnceBytes = 16 * 1024;
/// An unreliable datagram that has waited longer in the socket's queue is dropped: it would only hold up what follows.
constexpr auto LongestDatagramWait = 100ms;
/// The largest message that its sender frames and writes itself when the socket is idle; a larger one is framed and
/// encrypted on the socket's thread.
constexpr std::size_t MostSentAtOnceBytes = 4 * 1024;
/// The most messages that one thread writes itself in a millisecond; beyond them the sockets' threads write its
/// messages, so that a thread sending for many sockets does not spend most of its time in writes.
constexpr int MostSentAtOnceAMillisecond = 16;

/// Whether the calling thread may still write a message itself in this millisecond.
bool MaySendAtOnce() {
    thread_local Clock::time_point since;
    thread_local int sent = 0;
    const auto now = Clock::now();
    if (now - since >= 1ms) {
        since = now;
        sent = 0;
    }
    return sent++ < MostSentAtOnceAMillisecond;
}

/// A message given to a link, and whether it is an unreliable datagram that may be dropped once stale.
struct Outgoing {
    Bytes message;
    bool mayDrop = false;
    Clock::time_point since;
};

/// What the socket's thread leaves for the main loop. It is polled often, so an empty inbox is seen without its lock.
class Inbox {
public:
    /// False when the main loop has stopped reading.
    bool Put(std::vector<Bytes>& messages) {
        const std::scoped_lock lock(_mutex);
        for (auto& message : messages) {
            _bytes += Weight(message);
            _messages.push_back(std::move(message));
        }
        messages.clear();
        _count.store(_messages.size(), std::memory_order_release);
        return _bytes <= MaxUnreadBytes;
    }

    std::optional<Bytes> Take() {
        if (_count.load(std::memory_order_acquire) == 0) return std::nullopt;
        const std::scoped_lock lock(_mutex);
        if (_messages.empty()) return std::nullopt;
        auto message = std::move(_messages.front());
        _messages.pop_front();
        _bytes -= Weight(message);
        _count.store(_messages.size(), std::memory_order_release);
        return message;
    }

    void Fail(std::string why) {
        const std::scoped_lock lock(_mutex);
        if (!_failure) _failure = std::move(why);
        _hasFailed.store(true, std::memory_order_release);
    }

    std::optional<std::string> Failure() const {
        if (!_hasFailed.load(std::memory_order_acquire)) return std::nullopt;
        const std::scoped_lock lock(_mutex);
        return _messages.empty() ? _failure : std::nullopt;
    }

private:
    static std::size_t Weight(const Bytes& message) { return sizeof(Bytes) + message.size(); }

    mutable std::mutex _mutex;
    std::deque<Bytes> _messages;
    std::atomic<std::size_t> _count = 0;
    std::size_t _bytes = 0;
    std::optional<std::string> _failure;
    std::atomic<bool> _hasFailed = false;
};

/// What a read, a write or a step of the handshake that never waits came to.
struct Transfer {
    enum Outcome : std::uint8_t { Done, AwaitRead, AwaitWrite, Failed };
    Outcome outcome = Done;
    std::size_t done = 0;
};

/// The connection under the WebSocket: TCP, with or without TLS, read and written without waiting. OpenSSL reads and
/// writes the socket itself, and reads ahead as much as has come, so that several records take one receive.
class Wire {
public:
    explicit Wire(asio::io_context& loop) : socket(loop) {}

    tcp::socket socket;

    /// Begins TLS on the connected socket, accepting the pinned certificate and no other; without a pin, one that the
    /// system trusts for the host.
    bool BeginTls(SSL_CTX* context, const ServerAddress& server) {
        _tls.reset(SSL_new(context));
        auto* bio = _tls ? BIO_new(Method()) : nullptr;
        if (bio == nullptr) return Fail("TLS could not begin");
        BIO_set_data(bio, this);
        SSL_set_bio(_tls.get(), bio, bio);
        SSL_set_connect_state(_tls.get());
        SSL_set_read_ahead(_tls.get(), 1);
        SSL_set_mode(_tls.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        SSL_set_tlsext_host_name(_tls.get(), server.host.c_str());
        _pin = server.fingerprint;
        if (!_pin.empty()) {
            SSL_set_app_data(_tls.get(), &_pin);
            SSL_set_verify(_tls.get(), SSL_VERIFY_PEER, IsPinned);
            return true;
        }
        SSL_set_verify(_tls.get(), SSL_VERIFY_PEER, nullptr);
        error_code notAnAddress;
        asio::ip::make_address(server.host, notAnAddress);
        auto* parameters = SSL_get0_param(_tls.get());
        const bool isSet = notAnAddress ? X509_VERIFY_PARAM_set1_host(parameters, server.host.c_str(), 0) == 1
                                        : X509_VERIFY_PARAM_set1_ip_asc(parameters, server.host.c_str()) == 1;
        return isSet || Fail("TLS could not begin");
    }

    Transfer Handshake() {
        ClearErrors();
        return Judge(SSL_do_handshake(_tls.get()), 0);
    }

    Transfer Read(std::span<std::uint8_t> into) {
        _isDrained = false;
        if (_tls) {
            ClearErrors();
            std::size_t done = 0;
            const int result = SSL_read_ex(_tls.get(), into.data(), into.size(), &done);
            return Judge(result, done);
        }
        const auto got = recv(socket.native_handle(), into.data(), into.size(), MSG_DONTWAIT);
        _isDrained = got < static_cast<ssize_t>(into.size());
        if (got > 0) return {.done = static_cast<std::size_t>(got)};
        if (got < 0 && WouldBlock()) return {.outcome = Transfer::AwaitRead};
        Fail(got == 0 ? std::string(Ended) : std::strerror(errno));
        return {.outcome = Transfer::Failed};
    }

    Transfer Write(std::span<const std::uint8_t> from) {
        if (_tls) {
            ClearErrors();
            std::size_t done = 0;
            const int result = SSL_write_ex(_tls.get(), from.data(), from.size(), &done);
            return Judge(result, done);
        }
        const auto sent = Send(socket.native_handle(), from.data(), from.size());
        if (sent >= 0) return {.done = static_cast<std::size_t>(sent)};
        if (WouldBlock()) return {.outcome = Transfer::AwaitWrite};
        Fail(std::strerror(errno));
        return {.outcome = Transfer::Failed};
    }

    /// Why the last transfer failed.
    const std::string& Error() const { return _error; }

    /// Whether the last read took all that the system held and TLS keeps nothing more to read: the next read would
    /// only find nothing, so the socket may wait. New bytes still wake it, since the wait is for each arrival.
    bool IsDrained() const { return _isDrained && (!_tls || SSL_has_pending(_tls.get()) == 0); }

private:
    static constexpr std::string_view Ended = "the server closed the connection";

    static bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

    /// Empties this thread's queue of OpenSSL's errors, which `Judge` reads, before a call. It is nearly always empty
    /// already, and looking costs less than emptying all its places.
    static void ClearErrors() {
        if (ERR_peek_error() != 0) ERR_clear_error();
    }

    static ssize_t Send(int socket, const void* from, std::size_t size) {
        return send(socket, from, size, MSG_DONTWAIT | MSG_NOSIGNAL);
    }

    bool Fail(std::string why) {
        _error = std::move(why);
        return false;
    }

    /// Reads what OpenSSL made of a call that returned `result`; call it at once, while `errno` is the call's.
    Transfer Judge(int result, std::size_t done) {
        const int cause = errno;
        switch (SSL_get_error(_tls.get(), result)) {
            case SSL_ERROR_NONE: return {.done = done};
            case SSL_ERROR_WANT_READ: return {.outcome = Transfer::AwaitRead};
            case SSL_ERROR_WANT_WRITE: return {.outcome = Transfer::AwaitWrite};
            case SSL_ERROR_ZERO_RETURN: Fail(std::string(Ended)); break;
            case SSL_ERROR_SYSCALL:
                if (ERR_peek_error() == 0) {
                    Fail(cause == 0 ? std::string(Ended) : std::strerror(cause));
                    break;
                }
                [[fallthrough]];
            default: {
                const auto* reason = ERR_reason_error_string(ERR_get_error());
                Fail(reason ? reason : "TLS failed");
            }
        }
        return {.outcome = Transfer::Failed};
    }

    /// Only the leaf's digest counts, whoever signed it.
    static int IsPinned(int /*trusted*/, X509_STORE_CTX* context) {
        auto* tls = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(context, SSL_get_ex_data_X509_STORE_CTX_idx()));
        const auto* pin = tls ? static_cast<const std::string*>(SSL_get_app_data(tls)) : nullptr;
        const auto* leaf = X509_STORE_CTX_get0_cert(context);
        return pin && leaf && protocol::DigestOf(protocol::EncodingOf(*leaf)) == *pin ? 1 : 0;
    }

    // OpenSSL's way to the socket. It never blocks and never raises SIGPIPE, and it reads the descriptor from the
    // socket at each call, so that once the socket is closed it reaches no other.
    static Wire& WireOf(BIO* bio) { return *static_cast<Wire*>(BIO_get_data(bio)); }

    static int Receive(BIO* bio, char* into, int size) {
        BIO_clear_retry_flags(bio);
        auto& wire = WireOf(bio);
        const auto got = recv(wire.socket.native_handle(), into, static_cast<std::size_t>(size), MSG_DONTWAIT);
        wire._isDrained = got < size;
        if (got == 0) BIO_set_flags(bio, BIO_FLAGS_IN_EOF);
        if (got < 0 && WouldBlock()) BIO_set_retry_read(bio);
        return static_cast<int>(got);
    }

    static int Transmit(BIO* bio, const char* from, int size) {
        BIO_clear_retry_flags(bio);
        const auto sent = Send(WireOf(bio).socket.native_handle(), from, static_cast<std::size_t>(size));
        if (sent < 0 && WouldBlock()) BIO_set_retry_write(bio);
        return static_cast<int>(sent);
    }

    static BIO_METHOD* Method() {
        static BIO_METHOD* const method = protocol::MakeSocketBio("server socket", Receive, Transmit);
        return method;
    }

    std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
    std::string _pin;
    std::string _error;
    bool _isDrained = false;
};

/// A random key for the upgrade: sixteen bytes in base64.
std::string UpgradeKey() {
    std::array<unsigned char, 16> key{};
    RAND_bytes(key.data(), key.size());
    std::array<unsigned char, 25> encoded{};
    EVP_EncodeBlock(encoded.data(), key.data(), key.size());
    return {reinterpret_cast<const char*>(encoded.data()), 24};
}

/// The value of `name` in an HTTP answer's header lines, which are given whole, or nothing.
std::optional<std::string_view> HeaderOf(std::string_view answer, std::string_view name) {
    for (auto start = answer.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const auto end = answer.find("\r\n", start);
        const auto line = answer.substr(start, end - start);
        start = end;
        const auto colon = line.find(':');
        if (colon != name.size() || !std::ranges::equal(line.substr(0, colon), name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            continue;
        }
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        return value;
    }
    return std::nullopt;
}

/// A WebSocket to the server. It frames its messages itself, writes everything queued in one go, and takes every
/// frame from what one read brought. All but its inbox, its mail and its count of unsent bytes belongs to the
/// socket's thread.
class Socket : public std::enable_shared_from_this<Socket> {
public:
    Socket(asio::io_context& loop, SSL_CTX* tls, ServerAddress server)
        : _server(std::move(server)), _tlsContext(tls), _wire(loop), _resolver(loop), _timer(loop), _lastCall(loop) {
        std::uint64_t seed = 0;
        RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed);
        _maskState = seed | 1;
    }

    void Open() {
        const std::scoped_lock lock(_use);
        _timer.expires_after(OpenWithin);
        _timer.async_wait([self = shared_from_this()](error_code error) {
            const std::scoped_lock lock(self->_use);
            if (!error && !self->_isOpen) self->Abort("timed out");
        });
        _resolver.async_resolve(
            _server.host, std::to_string(_server.port),
            [self = shared_from_this()](error_code error, const tcp::resolver::results_type& found) {
                const std::scoped_lock lock(self->_use);
                if (error) return self->Abort(error.message());
                self->Connect(found);
            });
    }

    /// What the main loop has given it since its last mail, handed over on its thread; the messages are taken.
    void Deliver(std::vector<Outgoing>& messages, bool isOverfull, bool isClosing) {
        const std::scoped_lock lock(_use);
        mailed -= messages.size();
        if (isOverfull) Abort("the server is not reading");
        if (_isAborted) return messages.clear();
        std::ranges::move(messages, std::back_inserter(_queued));
        if (_isOpen) Write();
        messages.clear();
        if (isClosing) Close();
    }

    /// On the sender's thread: frames and writes a small message at once, if the socket is open, nothing given to it
    /// before is still waiting and its own thread is not using it at this moment; what the system does not take at
    /// once is left to the socket's thread. False if the message was not taken, to go by the mail.
    bool SendNow(Bytes& message) {
        if (message.size() > MostSentAtOnceBytes) return false;
        const std::unique_lock lock(_use, std::try_to_lock);
        if (!lock.owns_lock() || !_isOpen || _isClosing || mailed != 0 || !_queued.empty() || !_out.empty() ||
            _isAwaitingWrite || _isWriteAwaitingRead) {
            return false;
        }
        Frame(frames::Opcode::Binary, message);
        const auto wrote = _wire.Write(_out);
        if (wrote.outcome == Transfer::Done && wrote.done == _out.size()) {
            unsent -= std::exchange(_framed, 0);
            _out.clear();
            return true;
        }
        if (wrote.outcome == Transfer::Done) _written = wrote.done;
        // A partial write, a wait, or a failure: the socket's thread goes on with it, or ends the link.
        asio::post(_wire.socket.get_executor(), [self = shared_from_this()] {
            const std::scoped_lock lock(self->_use);
            self->Write();
        });
        return true;
    }

    Inbox inbox;
    /// Bytes of messages given to the link and not yet written or dropped.
    std::atomic<std::size_t> unsent = 0;
    /// Messages in the mail, not yet handed to the socket's thread: while there are any, nothing is sent at once.
    std::atomic<std::size_t> mailed = 0;
    /// Unreliable datagrams dropped as stale.
    std::atomic<std::uint64_t> dropped = 0;

    /// Held under the connector's lock: what the main loop has sent since the socket's thread last took it.
    struct Mail {
        std::vector<Outgoing> messages;
        bool isListed = false;
        bool isOverfull = false;
        bool isClosing = false;
    } mail;

private:
    void Connect(const tcp::resolver::results_type& endpoints) {
        if (_isAborted) return;
        asio::async_connect(_wire.socket, endpoints, [self = shared_from_this()](error_code error, const auto&) {
            const std::scoped_lock lock(self->_use);
            if (self->_isAborted) return;
            if (error) return self->Abort(error.message());
            error_code ignored;
            self->_wire.socket.set_option(tcp::no_delay(true), ignored);
            self->_wire.socket.non_blocking(true, ignored);
            setsockopt(self->_wire.socket.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &MostUnsentInSystemBytes,
                       sizeof MostUnsentInSystemBytes);
            if (!self->_server.secure) return self->Upgrade();
            if (!self->_wire.BeginTls(self->_tlsContext, self->_server)) return self->Abort(self->_wire.Error());
            self->Handshake();
        });
    }

    void Handshake() {
        if (_isAborted) return;
        const auto step = _wire.Handshake();
        if (step.outcome == Transfer::Failed) return Abort(_wire.Error());
        if (step.outcome == Transfer::Done) return Upgrade();
        _wire.socket.async_wait(step.outcome == Transfer::AwaitRead ? tcp::socket::wait_read : tcp::socket::wait_write,
                                [self = shared_from_this()](error_code error) {
                                    const std::scoped_lock lock(self->_use);
                                    if (!error) self->Handshake();
                                });
    }

    void Upgrade() {
        _key = UpgradeKey();
        const auto request = fmt::format(
            "GET {} HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: {}\r\n"
            "Sec-WebSocket-Version: 13\r\n\r\n",
            protocol::SocketPath, _server.Authority(), _key);
        _out.insert(_out.end(), request.begin(), request.end());
        Write();
        AwaitRead();
    }

    /// Reads the answer to the upgrade, if it has all come. False if it was refused.
    bool Upgraded() {
        const std::string_view read(reinterpret_cast<const char*>(_in.data()), _inEnd);
        const auto end = read.find("\r\n\r\n");
        if (end == std::string_view::npos) {
            if (_inEnd <= MostUpgradeAnswerBytes) return true;
            Abort("the server's answer to the upgrade is too long");
            return false;
        }
        const auto answer = read.substr(0, end + 2);
        if (!answer.starts_with("HTTP/1.1 101 ") ||
            HeaderOf(answer, "Sec-WebSocket-Accept") != frames::AcceptKeyOf(_key)) {
            Abort("the server refused the WebSocket");
            return false;
        }
        Consume(end + 4);
        _isOpen = true;
        _timer.cancel();
        Heard();
        AwaitSilence();
        Write();
        return true;
    }

    void AwaitRead() {
        if (_isAborted || _isAwaitingRead) return;
        _isAwaitingRead = true;
        _wire.socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
            const std::scoped_lock lock(self->_use);
            self->_isAwaitingRead = false;
            if (!error) self->Readable();
        });
    }

    void Readable() {
        for (int turn = 0; turn < ReadsATurn; ++turn) {
            if (_isAborted) return;
            if (_in.size() - _inEnd < ReadRoomBytes) _in.resize(_inEnd + ReadRoomBytes);
            const auto read = _wire.Read(std::span(_in).subspan(_inEnd));
            if (read.outcome == Transfer::Failed) {
                Handed();
                return Abort(_wire.Error());
            }
            // A write that waits on a read of TLS's own may go on now.
            if (_isWriteAwaitingRead) Write();
            if (read.outcome != Transfer::Done) {
                Handed();
                if (read.outcome == Transfer::AwaitRead) return AwaitRead();
                return Reawait();
            }
            _inEnd += read.done;
            Heard();
            if (!_isOpen && !Upgraded()) return;
            if (_isOpen && !TakeFrames()) return;
            if (_wire.IsDrained()) {
                Handed();
                return AwaitRead();
            }
        }
        Handed();
        // The other sockets have their turn before this one reads again.
        asio::post(_wire.socket.get_executor(), [self = shared_from_this()] {
            const std::scoped_lock lock(self->_use);
            self->Readable();
        });
    }

    /// A read that would write first, as TLS may, goes on once the socket can be written.
    void Reawait() {
        _wire.socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](error_code error) {
            const std::scoped_lock lock(self->_use);
            if (!error) self->Readable();
        });
    }

    /// Takes every whole frame read. False if the socket has ended.
    bool TakeFrames() {
        std::size_t at = 0;
        while (!_isAborted) {
            const auto found = _reader.Next(std::span(_in).subspan(at, _inEnd - at));
            if (found.kind == frames::Reader::Found::More && found.consumed == 0) break;
            at += found.consumed;
            switch (found.kind) {
                case frames::Reader::Found::Message:
                    _arrived.emplace_back(found.payload.begin(), found.payload.end());
                    break;
                case frames::Reader::Found::Ping: {
                    const Bytes payload(found.payload.begin(), found.payload.end());
                    Frame(frames::Opcode::Pong, payload);
                    Write();
                    break;
                }
                case frames::Reader::Found::Close: {
                    const Bytes status(found.payload.begin(),
                                       found.payload.begin() + std::min<std::size_t>(2, found.payload.size()));
                    Frame(frames::Opcode::Close, status);
                    Write();
                    Handed();
                    Abort("the server closed the WebSocket");
                    return false;
                }
                case frames::Reader::Found::Fault:
                    Handed();
                    Abort("the server broke the WebSocket protocol");
                    return false;
                default: break;
            }
        }
        if (!_isAborted) Consume(at);
        return !_isAborted;
    }

    /// Hands what has arrived to the main loop.
    void Handed() {
        if (_arrived.empty()) return;
        if (!inbox.Put(_arrived)) Abort("too much arrived unread");
    }

    void Consume(std::size_t bytes) {
        std::memmove(_in.data(), _in.data() + bytes, _inEnd - bytes);
        _inEnd -= bytes;
        if (_inEnd == 0 && _in.capacity() > KeptBytes) std::vector<std::uint8_t>().swap(_in);
        if (_inEnd == 0) _reader.Release();
    }

    void Frame(frames::Opcode opcode, std::span<const std::uint8_t> payload) {
        // splitmix64: masks need only be unforeseeable to whatever lies between, not secret.
        _maskState += 0x9E3779B97F4A7C15;
        auto z = _maskState;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        frames::AppendMasked(_out, opcode, payload, static_cast<std::uint32_t>(z ^ (z >> 31)));
        if (opcode == frames::Opcode::Binary) _framed += payload.size();
    }

    /// Frames what is queued, a batch at a time, and writes each batch as one write, until the socket takes no more.
    void Write() {
        _isWriteAwaitingRead = false;
        while (!_isAborted) {
            if (_written == _out.size()) {
                unsent -= std::exchange(_framed, 0);
                _out.clear();
                _written = 0;
                if (!_isOpen || !FrameQueued()) break;
            }
            if (_isAwaitingWrite) return;
            const auto wrote = _wire.Write(std::span(_out).subspan(_written));
            if (wrote.outcome == Transfer::Failed) return Abort(_wire.Error());
            if (wrote.outcome == Transfer::Done) {
                _written += wrote.done;
                continue;
            }
            if (wrote.outcome == Transfer::AwaitRead) {
                _isWriteAwaitingRead = true;
                return AwaitRead();
            }
            _isAwaitingWrite = true;
            _wire.socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](error_code error) {
                const std::scoped_lock lock(self->_use);
                self->_isAwaitingWrite = false;
                if (!error) self->Write();
            });
            return;
        }
        if (_isAborted) return;
        if (_out.capacity() > KeptBytes) std::vector<std::uint8_t>().swap(_out);
        if (_isClosing && _isOpen) HangUp();
    }

    /// Frames the next batch of what is queued, dropping on the way the unreliable datagrams that have waited too long.
    /// False if nothing was framed.
    bool FrameQueued() {
        const auto now = Clock::now();
        while (!_queued.empty() && _framed < FramedAtOnceBytes) {
            auto& next = _queued.front();
            if (next.mayDrop && now - next.since > LongestDatagramWait) {
                unsent -= next.message.size();
                ++dropped;
            } else {
                Frame(frames::Opcode::Binary, next.message);
            }
            _queued.pop_front();
        }
        return !_out.empty();
    }

    void Heard() {
        _lastHeard = Clock::now();
        _isPinged = false;
    }

    /// Pings a line silent for half the longest silence, and gives up on one silent for all of it.
    void AwaitSilence() {
        _timer.expires_at(_lastHeard + (_isPinged ? LongestSilence : LongestSilence / 2));
        _timer.async_wait([self = shared_from_this()](error_code error) {
            const std::scoped_lock lock(self->_use);
            if (error || self->_isAborted) return;
            const auto silence = Clock::now() - self->_lastHeard;
            if (silence >= LongestSilence) return self->Abort("the server was silent too long");
            if (silence >= LongestSilence / 2 && !self->_isPinged) {
                self->Frame(frames::Opcode::Ping, {});
                self->Write();
                self->_isPinged = true;
            }
            self->AwaitSilence();
        });
    }

    void Close() {
        _isClosing = true;
        if (!_isOpen) return Abort("closed");
        if (_out.empty() && _queued.empty()) HangUp();
        _lastCall.expires_after(FlushWithin);
        _lastCall.async_wait([self = shared_from_this()](error_code) {
            const std::scoped_lock lock(self->_use);
            self->Abort("closed");
        });
    }

    /// Closing outright with input unread would reset the connection, and the server could lose the last messages.
    void HangUp() {
        error_code ignored;
        _wire.socket.shutdown(tcp::socket::shutdown_send, ignored);
    }

    void Abort(std::string why) {
        if (_isAborted) return;
        _isAborted = true;
        inbox.Fail(std::move(why));
        _isOpen = false;
        _isClosing = true;
        _queued.clear();
        _resolver.cancel();
        _timer.cancel();
        _lastCall.cancel();
        error_code ignored;
        _wire.socket.close(ignored);
    }

    /// Held by the socket's thread while it runs for this socket, and by a sender writing at once: all below is used
    /// under it.
    std::mutex _use;
    const ServerAddress _server;
    SSL_CTX* _tlsContext;
    Wire _wire;
    tcp::resolver _resolver;
    /// The deadline to open, and then the watch on silence.
    asio::steady_timer _timer;
    asio::steady_timer _lastCall;
    std::string _key;
    frames::Reader _reader{protocol::MaxServerMessageBytes, frames::Sender::Server};
    /// What was read and not yet taken, in its first `_inEnd` bytes.
    std::vector<std::uint8_t> _in;
    std::size_t _inEnd = 0;
    /// Messages read and not yet handed to the main loop.
    std::vector<Bytes> _arrived;
    /// Framed for the server, written up to `_written`.
    std::vector<std::uint8_t> _out;
    std::size_t _written = 0;
    /// Bytes of messages in `_out`.
    std::size_t _framed = 0;
    /// Given to the link and not yet framed, such as all that was sent before the socket opened.
    std::deque<Outgoing> _queued;
    std::uint64_t _maskState = 0;
    Clock::time_point _lastHeard;
    bool _isPinged = false;
    bool _isOpen = false;
    bool _isClosing = false;
    bool _isAborted = false;
    bool _isAwaitingRead = false;
    bool _isAwaitingWrite = false;
    bool _isWriteAwaitingRead = false;
};

/// The sockets of one thread, and the mail that the main loop leaves for them: whatever it sends between two turns of
/// the socket's thread is handed over with one wake-up.
class Sockets {
public:
    explicit Sockets(asio::io_context& loop) : _loop(loop) {}

    void Send(const std::shared_ptr<Socket>& socket, Bytes message, bool mayDrop) {
        const auto size = message.size();
        const bool isOverfull = (socket->unsent += size) > MaxUnsentBytes;
        if (!isOverfull && MaySendAtOnce() && socket->SendNow(message)) return;
        const auto now = mayDrop ? Clock::now() : Clock::time_point();
        Post(socket, [&](Socket::Mail& mail) {
            mail.isOverfull = mail.isOverfull || isOverfull;
            if (!isOverfull) {
                mail.messages.push_back({std::move(message), mayDrop, now});
                ++socket->mailed;
            }
        });
    }

    void Close(const std::shared_ptr<Socket>& socket) {
        Post(socket, [](Socket::Mail& mail) { mail.isClosing = true; });
    }

private:
    template <class Write>
    void Post(const std::shared_ptr<Socket>& socket, Write write) {
        bool isToWake = false;
        {
            const std::scoped_lock lock(_mutex);
            write(socket->mail);
            if (!std::exchange(socket->mail.isListed, true)) _listed.push_back(socket);
            isToWake = !std::exchange(_isWoken, true);
        }
        if (isToWake) asio::post(_loop, [this] { Hand(); });
    }

    /// On the sockets' thread.
    void Hand() {
        {
            const std::scoped_lock lock(_mutex);
            std::swap(_listed, _handing);
            _isWoken = false;
            _flags.clear();
            for (const auto& socket : _handing) {
                auto& mail = socket->mail;
                _messages.emplace_back();
                std::swap(_messages.back(), mail.messages);
                _flags.emplace_back(mail.isOverfull, mail.isClosing);
                mail = {};
            }
        }
        for (std::size_t i = 0; i < _handing.size(); ++i) {
            _handing[i]->Deliver(_messages[i], _flags[i].first, _flags[i].second);
        }
        _handing.clear();
        _messages.clear();
    }

    asio::io_context& _loop;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Socket>> _listed;
    bool _isWoken = false;
    // The sockets' thread's own.
    std::vector<std::shared_ptr<Socket>> _handing;
    std::vector<std::vector<Outgoing>> _messages;
    std::vector<std::pair<bool, bool>> _flags;
};

/// The main loop's handle on a socket.
class SocketLink final : public Link {
public:
    SocketLink(Sockets& sockets, asio::io_context& loop, std::shared_ptr<Socket> socket)
        : _sockets(sockets), _socket(std::move(socket)) {
        asio::post(loop, [socket = _socket] { socket->Open(); });
    }

    ~SocketLink() override { _sockets.Close(_socket); }

    void Send(Bytes message) override { _sockets.Send(_socket, std::move(message), false); }
    void SendDatagram(Bytes message) override { _sockets.Send(_socket, std::move(message), true); }
    std::uint64_t DroppedDatagrams() const override { return _socket->dropped; }
    std::optional<Bytes> Receive() override { return _socket->inbox.Take(); }
    std::optional<std::string> Failure() const override { return _socket->inbox.Failure(); }

private:
    Sockets& _sockets;
    std::shared_ptr<Socket> _socket;
};

class ThreadedConnector final : public Connector {
public:
    explicit ThreadedConnector(ServerAddress server) : _server(std::move(server)) {}

    /// The thread ends when the last socket has let out what it was given.
    ~ThreadedConnector() override { _work.reset(); }

    std::unique_ptr<Link> Connect() override {
        if (!_thread.joinable()) _thread = std::jthread([this] { _loop.run(); });
        return std::make_unique<SocketLink>(_sockets, _loop,
                                            std::make_shared<Socket>(_loop, _server.secure ? Tls() : nullptr, _server));
    }

private:
    SSL_CTX* Tls() {
        if (_tls) return _tls.get();
        _tls.reset(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set_min_proto_version(_tls.get(), TLS1_2_VERSION);
        if (_server.fingerprint.empty()) SSL_CTX_set_default_verify_paths(_tls.get());
        return _tls.get();
    }

    const ServerAddress _server;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls{nullptr, SSL_CTX_free};
    asio::io_context _loop{1};
    Sockets _sockets{_loop};
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_loop);
    std::jthread _thread;
};

}  // namespace

std::unique_ptr<Connector> SocketConnector(ServerAddress server) {
    return std::make_unique<ThreadedConnector>(std::move(server));
}

}  // namespace orvale::online
