#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/online/link.h"
#include "protocol/digest.h"

namespace orvale::online {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using protocol::Bytes;
using protocol::ServerAddress;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr auto OpenWithin = 10s;
constexpr auto LongestSilence = 10s;
constexpr auto FlushWithin = 300ms;
constexpr std::size_t MaxUnsentBytes = 1024 * 1024;
constexpr std::size_t MaxUnreadBytes = 16 * 1024 * 1024;

/// What the socket's thread leaves for the main loop.
class Inbox {
public:
    /// False when the main loop has stopped reading.
    bool Put(Bytes message) {
        const std::scoped_lock lock(_mutex);
        _bytes += Weight(message);
        _messages.push_back(std::move(message));
        return _bytes <= MaxUnreadBytes;
    }

    std::optional<Bytes> Take() {
        const std::scoped_lock lock(_mutex);
        if (_messages.empty()) return std::nullopt;
        auto message = std::move(_messages.front());
        _messages.pop_front();
        _bytes -= Weight(message);
        return message;
    }

    void Fail(std::string why) {
        const std::scoped_lock lock(_mutex);
        if (!_failure) _failure = std::move(why);
    }

    std::optional<std::string> Failure() const {
        const std::scoped_lock lock(_mutex);
        return _messages.empty() ? _failure : std::nullopt;
    }

private:
    static std::size_t Weight(const Bytes& message) { return sizeof(Bytes) + message.size(); }

    mutable std::mutex _mutex;
    std::deque<Bytes> _messages;
    std::size_t _bytes = 0;
    std::optional<std::string> _failure;
};

/// Accepts the pinned certificate and no other; without a pin, one that the system trusts for the host.
void Verify(TlsStream& stream, const ServerAddress& server) {
    SSL_set_tlsext_host_name(stream.native_handle(), server.host.c_str());
    stream.set_verify_mode(asio::ssl::verify_peer);
    if (server.fingerprint.empty()) return stream.set_verify_callback(asio::ssl::host_name_verification(server.host));

    stream.set_verify_callback([pin = server.fingerprint](bool, asio::ssl::verify_context& context) {
        const auto* leaf = X509_STORE_CTX_get0_cert(context.native_handle());
        return leaf && protocol::DigestOf(protocol::EncodingOf(*leaf)) == pin;
    });
}

/// A WebSocket to the server. All but its inbox belongs to the socket's thread.
template <class Stream>
class Socket : public std::enable_shared_from_this<Socket<Stream>> {
public:
    template <class... Tls>
    explicit Socket(asio::io_context& loop, Tls&... tls) : _socket(loop, tls...), _lastCall(loop) {}

    void Open(ServerAddress server) {
        asio::co_spawn(_lastCall.get_executor(), Run(std::move(server)),
                       [self = this->shared_from_this()](std::exception_ptr) { self->Abort("closed"); });
    }

    void Send(Bytes message) {
        if ((_unsent += message.size()) > MaxUnsentBytes) return Abort("the server is not reading");
        _queue.push_back(std::move(message));
        if (_open && _queue.size() == 1) WriteNext();
    }

    void Close() {
        _closing = true;
        if (!_open) return Abort("closed");
        if (_queue.empty()) HangUp();
        _lastCall.expires_after(FlushWithin);
        _lastCall.async_wait([self = this->shared_from_this()](beast::error_code) { self->Abort("closed"); });
    }

    Inbox inbox;

private:
    awaitable<void> Run(ServerAddress server) {
        try {
            co_await Connect(server);
            _open = true;
            if (!_queue.empty()) WriteNext();
            co_await ReadAll();
        } catch (const boost::system::system_error& error) {
            inbox.Fail(error.code().message());
        }
    }

    awaitable<void> Connect(ServerAddress server) {
        tcp::resolver resolver(_socket.get_executor());
        const auto endpoints = co_await resolver.async_resolve(server.host, std::to_string(server.port), use_awaitable);
        if (_closing) throw boost::system::system_error(asio::error::operation_aborted);

        auto& wire = beast::get_lowest_layer(_socket);
        wire.expires_after(OpenWithin);
        co_await wire.async_connect(endpoints, use_awaitable);
        wire.socket().set_option(tcp::no_delay(true));
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            Verify(_socket.next_layer(), server);
            co_await _socket.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
        }

        wire.expires_never();
        _socket.set_option(websocket::stream_base::timeout{
            .handshake_timeout = OpenWithin, .idle_timeout = LongestSilence, .keep_alive_pings = true});
        _socket.read_message_max(protocol::MaxServerMessageBytes);
        _socket.binary(true);
        co_await _socket.async_handshake(server.Authority(), protocol::SocketPath, use_awaitable);
    }

    awaitable<void> ReadAll() {
        while (true) {
            Bytes message;
            auto buffer = asio::dynamic_buffer(message);
            co_await _socket.async_read(buffer, use_awaitable);
            message.shrink_to_fit();
            if (!inbox.Put(std::move(message))) co_return Abort("too much arrived unread");
        }
    }

    void WriteNext() {
        _socket.async_write(
            asio::buffer(_queue.front()),
            [self = this->shared_from_this()](beast::error_code error, std::size_t) { self->Written(error); });
    }

    void Written(beast::error_code error) {
        _unsent -= _queue.front().size();
        _queue.pop_front();
        if (error) return Abort(error.message());
        if (!_queue.empty()) return WriteNext();
        if (_closing) HangUp();
    }

    /// Closing outright with input unread would reset the connection, and the server could lose the last messages.
    void HangUp() {
        beast::error_code ignored;
        beast::get_lowest_layer(_socket).socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    void Abort(std::string why) {
        inbox.Fail(std::move(why));
        _open = false;
        _closing = true;
        _lastCall.cancel();
        _socket.set_option(
            websocket::stream_base::timeout{websocket::stream_base::none(), websocket::stream_base::none(), false});
        beast::get_lowest_layer(_socket).close();
    }

    websocket::stream<Stream, false> _socket;
    asio::steady_timer _lastCall;
    std::deque<Bytes> _queue;
    std::size_t _unsent = 0;
    bool _open = false;
    bool _closing = false;
};

/// The main loop's handle on a socket.
template <class Stream>
class SocketLink final : public Link {
public:
    template <class... Tls>
    SocketLink(const ServerAddress& server, asio::io_context& loop, Tls&... tls)
        : _loop(loop), _socket(std::make_shared<Socket<Stream>>(loop, tls...)) {
        asio::post(_loop, [socket = _socket, server] { socket->Open(server); });
    }

    ~SocketLink() override {
        asio::post(_loop, [socket = std::move(_socket)] { socket->Close(); });
    }

    void Send(Bytes message) override {
        asio::post(_loop,
                   [socket = _socket, message = std::move(message)]() mutable { socket->Send(std::move(message)); });
    }

    std::optional<Bytes> Receive() override { return _socket->inbox.Take(); }
    std::optional<std::string> Failure() const override { return _socket->inbox.Failure(); }

private:
    asio::io_context& _loop;
    std::shared_ptr<Socket<Stream>> _socket;
};

class ThreadedConnector final : public Connector {
public:
    explicit ThreadedConnector(ServerAddress server) : _server(std::move(server)) {}

    /// The thread ends when the last socket has let out what it was given.
    ~ThreadedConnector() override { _work.reset(); }

    std::unique_ptr<Link> Connect() override {
        if (!_thread.joinable()) _thread = std::jthread([this] { _loop.run(); });
        if (!_server.secure) return std::make_unique<SocketLink<PlainStream>>(_server, _loop);
        return std::make_unique<SocketLink<TlsStream>>(_server, _loop, Tls());
    }

private:
    asio::ssl::context& Tls() {
        if (_tls) return *_tls;
        _tls.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(_tls->native_handle(), TLS1_2_VERSION);
        if (_server.fingerprint.empty()) _tls->set_default_verify_paths();
        return *_tls;
    }

    const ServerAddress _server;
    std::optional<asio::ssl::context> _tls;
    asio::io_context _loop{1};
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_loop);
    std::jthread _thread;
};

}  // namespace

std::unique_ptr<Connector> SocketConnector(ServerAddress server) {
    return std::make_unique<ThreadedConnector>(std::move(server));
}

}  // namespace orvale::online
