#include "server/net/listener.h"

#include <array>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ssl/context.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "server/net/doorway.h"
#include "server/net/loopback_origin.h"
#include "server/net/private/hello_guard.h"
#include "server/net/private/home.h"
#include "server/net/private/http_connection.h"
#include "server/net/private/tls_stream.h"

namespace orvale::server {
namespace {

using namespace std::chrono_literals;
using namespace asio::experimental::awaitable_operators;

/// An event loop that can drop its unfinished work ahead of its destruction, since work in one loop may own things
/// that belong to another.
struct Loop : asio::io_context {
    Loop() : io_context(1) {}
    using io_context::shutdown;
};

Origin OriginOf(asio::ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_loopback()) {
        if (auto standIn = LoopbackOrigin(address.to_string())) return *std::move(standIn);
    }
    if (address.is_v4()) return {.network = address.to_string(), .isLocal = address.is_loopback()};
    const auto bytes = address.to_v6().to_bytes();
    const auto prefix = [&](std::size_t size) {
        return fmt::format("{:02x}", fmt::join(std::span(bytes).first(size), ""));
    };
    return {.network = prefix(8), .site = prefix(6), .isLocal = address.is_loopback()};
}

std::optional<asio::ssl::context> TlsWith(const std::optional<Certificate>& certificate) {
    if (!certificate) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    SSL_CTX_set_session_cache_mode(tls.native_handle(), SSL_SESS_CACHE_OFF);
    // The cheapest key exchanges: a client that offers a key for another only is asked for one of these instead, in
    // this order, so that it cannot make the server work for a larger key.
    if (SSL_CTX_set1_groups_list(tls.native_handle(), "X25519:P-256") != 1) {
        throw std::runtime_error("OpenSSL has neither X25519 nor P-256");
    }
    tls.use_certificate_chain_file(certificate->chainFile);
    tls.use_private_key_file(certificate->keyFile, asio::ssl::context::pem);
    return tls;
}

tcp::endpoint EndpointOf(const Listener::Settings& settings, asio::io_context& loop) {
    beast::error_code notNumeric;
    const auto address = asio::ip::make_address(settings.host, notNumeric);
    if (!notNumeric) return {address, settings.port};
    return *tcp::resolver(loop).resolve(settings.host, std::to_string(settings.port)).begin();
}

/// Waits, without reading, until the socket has `count` bytes waiting. Its receive queue holds them meanwhile and wakes
/// the loop only once there are enough, so that a connection costs the same whether it has said nothing or nearly
/// enough. False if the peer goes or the deadline passes first.
awaitable<bool> AwaitBytes(tcp::socket* socket, std::size_t count, asio::steady_timer* deadline) {
    const auto descriptor = socket->native_handle();
    const auto setLowWater = [descriptor](std::size_t bytes) {
        const auto value = static_cast<int>(bytes);
        return setsockopt(descriptor, SOL_SOCKET, SO_RCVLOWAT, &value, sizeof value) == 0;
    };
    if (!setLowWater(count)) co_return false;
    while (true) {
        int waiting = 0;
        if (ioctl(descriptor, FIONREAD, &waiting) != 0) co_return false;
        if (static_cast<std::size_t>(waiting) >= count) co_return setLowWater(1);
        pollfd gone{.fd = descriptor, .events = POLLRDHUP, .revents = 0};
        if (poll(&gone, 1, 0) != 0) co_return false;
        const auto woken =
            co_await (socket->async_wait(tcp::socket::wait_read, use_awaitable) || deadline->async_wait(use_awaitable));
        if (woken.index() == 1) co_return false;
    }
}

/// Waits until a TLS client's first record, which holds the start of its hello, has arrived whole. False if what
/// arrives is not a handshake record, or if `AwaitBytes` fails.
awaitable<bool> AwaitFirstRecord(tcp::socket* socket, asio::steady_timer* deadline) {
    constexpr std::size_t HeaderBytes = 5;
    constexpr std::size_t MostRecordBytes = 1 << 14;
    constexpr std::uint8_t Handshake = 22;
    if (!co_await AwaitBytes(socket, HeaderBytes, deadline)) co_return false;
    std::array<std::uint8_t, HeaderBytes> header{};
    const auto peeked = recv(socket->native_handle(), header.data(), header.size(), MSG_PEEK | MSG_DONTWAIT);
    if (peeked != static_cast<ssize_t>(header.size()) || header[0] != Handshake || header[1] != 3) co_return false;
    const std::size_t length = header[3] << 8 | header[4];
    if (length == 0 || length > MostRecordBytes) co_return false;
    co_return co_await AwaitBytes(socket, HeaderBytes + length, deadline);
}

}  // namespace

/// One loop runs the web API. Each of the others runs a share of the connections, and the first of them also accepts.
class Listener::Threads {
public:
    Threads(const Settings& settings, WebApi& web, Hub& hub)
        : _settings(settings),
          _doorway(settings.limits),
          _handshakes(settings.limits.handshakes),
          _webRequests(settings.limits.webRequests),
          _tls(TlsWith(settings.certificate)),
          _loops(1 + std::max(1U, settings.threads)),
          _services{web, hub, settings.limits, _traffic, _webRequests, _loops.back().get_executor()},
          _acceptor(_loops.front(), EndpointOf(settings, _loops.front())),
          _port(_acceptor.local_endpoint().port()) {
        asio::co_spawn(_loops.front(), Accept(), asio::detached);
        asio::co_spawn(_loops.front(), Sweep(), asio::detached);
        for (auto& loop : _loops) _running.emplace_back([&loop, work = asio::make_work_guard(loop)] { loop.run(); });
    }

    ~Threads() {
        for (auto& loop : _loops) loop.stop();
        _running.clear();
        _services.hub.LoseAll();
        for (auto& loop : _loops) loop.shutdown();
    }

    std::uint16_t Port() const { return _port; }

    std::string Status() {
        return fmt::format(
            "{} connections, {} held in the hub; unreliable datagrams dropped: {} late, {} for congestion",
            _doorway.OpenCount(), _services.hub.HeldCount(), _traffic.late.load(), _traffic.congested.load());
    }

private:
    awaitable<void> Accept() {
        asio::steady_timer pause(_acceptor.get_executor());
        for (std::size_t turn = 0;; ++turn) {
            auto& loop = _loops[turn % (_loops.size() - 1)];
            tcp::socket socket(asio::any_io_executor(HomeExecutor(std::make_shared<Home>(loop))));
            tcp::endpoint remote;
            beast::error_code error;
            co_await _acceptor.async_accept(socket, remote, asio::redirect_error(use_awaitable, error));
            if (error) {
                // Most likely out of descriptors, which only time can cure.
                pause.expires_after(50ms);
                co_await pause.async_wait(use_awaitable);
            } else if (auto ticket = _doorway.Admit(OriginOf(remote.address()), socket.native_handle())) {
                asio::co_spawn(loop, Serve(std::move(socket), std::move(ticket)), asio::detached);
            }
        }
    }

    awaitable<void> Serve(tcp::socket socket, std::unique_ptr<Doorway::Ticket> ticket) {
        const auto deadline = Clock::now() + _services.limits.handshakeWithin;
        socket.set_option(tcp::no_delay(true));
        // Nothing that costs much is made for a connection before it has said enough to be answered.
        asio::steady_timer expiry(socket.get_executor(), deadline);
        if (!co_await (_tls ? AwaitFirstRecord(&socket, &expiry) : AwaitBytes(&socket, 1, &expiry))) co_return;

        if (!_tls) co_return co_await HttpConnection(beast::tcp_stream(std::move(socket)), *ticket, _services).Serve();
        if (!_handshakes.TrySpend({{}, ticket->origin}, Clock::now())) co_return;
        TlsStream secure(std::move(socket), _tls->native_handle(), _services.limits);
        secure.expires_at(deadline);
        {
            const HelloGuard guard(secure.native_handle(), _services.limits.helloBytes);
            co_await secure.async_handshake(use_awaitable);
        }
        co_await HttpConnection(std::move(secure), *ticket, _services).Serve();
    }

    awaitable<void> Sweep() {
        asio::steady_timer timer(_acceptor.get_executor());
        while (true) {
            timer.expires_after(1s);
            co_await timer.async_wait(use_awaitable);
            _services.hub.Sweep(Clock::now());
            GiveBackAfterFlood();
            if (++_sweeps % 60 == 0) ReportStatus();
        }
    }

    void ReportStatus() {
        auto status = Status();
        if (status == std::exchange(_lastStatus, status) || !_settings.status) return;
        _settings.status(status);
    }

    /// The allocator keeps what a flood of connections has freed, unless asked to give it back.
    void GiveBackAfterFlood() {
        constexpr std::size_t Flood = 1000;
        const auto open = _doorway.OpenCount();
        _mostOpen = std::max(_mostOpen, open);
        if (_mostOpen - open < Flood) return;
        malloc_trim(0);
        _mostOpen = open;
    }

    const Settings _settings;
    Doorway _doorway;
    SharedBudget _handshakes;
    SharedBudget _webRequests;
    Traffic _traffic;
    std::optional<asio::ssl::context> _tls;
    std::vector<Loop> _loops;
    Services _services;
    tcp::acceptor _acceptor;
    const std::uint16_t _port;
    std::vector<std::jthread> _running;
    std::size_t _mostOpen = 0;
    std::uint64_t _sweeps = 0;
    std::string _lastStatus;
};

Listener::Listener(const Settings& settings, WebApi& web, Hub& hub)
    : _threads(std::make_unique<Threads>(settings, web, hub)) {}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return _threads->Port();
}

std::string Listener::Status() const {
    return _threads->Status();
}

}  // namespace orvale::server
