/*
 * Serves HTTP on the loopback address without a thread of its own. Sockets holds the acceptor and
 * an io_context that advances only inside Poll, which runs in each network phase and whenever
 * HttpClient raises onWaiting. Each accepted connection becomes a coroutine that reads one
 * request, calls the handler and writes one answer.
 */
#include "engine/http/loopback_listener.h"

#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/time/phase.h"

namespace orvale {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using asio::use_awaitable;
using asio::ip::tcp;

constexpr int MaxConnections = 16;
constexpr std::size_t MaxBytes = 16 * 1024;
constexpr auto Patience = std::chrono::seconds(15);

}  // namespace

class LoopbackListener::Sockets {
public:
    Sockets(std::uint16_t port, Handler handler)
        : _handler(std::move(handler)), _acceptor(_loop, {asio::ip::address_v4::loopback(), port}) {
        // Lets accept return an error when nobody is waiting, which ends the loop in Poll instead
        // of blocking the frame.
        _acceptor.non_blocking(true);
    }

    void Poll() {
        // At 16 open connections accepting stops, and later ones wait with the system until one
        // ends.
        for (beast::error_code none; _open < MaxConnections;) {
            auto socket = _acceptor.accept(none);
            if (none) break;
            ++_open;
            // The completion runs whether Serve returned or threw, so the count always comes back
            // down. The exception is dropped: a bad or slow request just loses its connection.
            asio::co_spawn(_loop, Serve(std::move(socket)), [this](std::exception_ptr) { --_open; });
        }
        // An io_context that has run out of work stays stopped, and poll would then do nothing
        // without this restart.
        _loop.restart();
        _loop.poll();
    }

    std::uint16_t Port() const { return _acceptor.local_endpoint().port(); }

    void Close() {
        beast::error_code ignored;
        _acceptor.close(ignored);
    }

private:
    asio::awaitable<void> Serve(tcp::socket socket) {
        // Must be read before the socket is moved into the stream.
        const auto remote = socket.remote_endpoint();
        beast::tcp_stream stream(std::move(socket));
        // Set once, so reading the request and writing the answer share the same 15 seconds.
        stream.expires_after(Patience);

        beast::flat_buffer received;
        http::request_parser<http::string_body> parser;
        parser.header_limit(MaxBytes);
        parser.body_limit(MaxBytes);
        co_await http::async_read_header(stream, received, parser, use_awaitable);
        co_await http::async_read(stream, received, parser, use_awaitable);
        // Another connection's handler may have destroyed the listener while this request was
        // being read; the handler must not be called after that.
        if (!_acceptor.is_open()) co_return;

        const auto answer = Answer(parser.get(), remote);
        http::response<http::string_body> response(static_cast<http::status>(answer.status), 11, answer.body);
        response.set(http::field::content_type, answer.contentType);
        response.keep_alive(false);
        response.content_length(answer.body.size());
        co_await http::async_write(stream, response, use_awaitable);
    }

    Response Answer(const http::request<http::string_body>& message, const tcp::endpoint& remote) const {
        const std::string target = message.target();
        // "/done?code=7" gives the path "/done" and decodes "code=7"; without a question mark the
        // whole target is the path.
        const auto mark = target.find('?');
        const Request request{.method = message.method_string(),
                              .path = target.substr(0, mark),
                              .query = mark == target.npos ? FormFields() : DecodeForm(target.substr(mark + 1)),
                              .body = message.body(),
                              .remote = fmt::format("{}:{}", remote.address().to_string(), remote.port())};
        // This is the answer that remains if the handler throws before the assignment.
        Response response{.status = 500};
        Log::Guard([&] { response = _handler(request); });
        return response;
    }

    Handler _handler;
    int _open = 0;
    asio::io_context _loop{1};
    tcp::acceptor _acceptor;
};

LoopbackListener::LoopbackListener(std::uint16_t port, Handler handler)
    : _sockets(std::make_shared<Sockets>(port, std::move(handler))) {
    // The copy keeps the sockets in memory should the handler destroy the listener.
    const auto poll = [this] { std::shared_ptr(_sockets)->Poll(); };
    _everyFrame = OnPhase(Phase::Network).Subscribe(poll);
    _whileWaiting = HttpClient::Instance().onWaiting.Subscribe(poll);
}

LoopbackListener::~LoopbackListener() {
    // A Poll under way may keep the sockets in memory a little longer, so the port is closed
    // explicitly here.
    _sockets->Close();
}

std::uint16_t LoopbackListener::Port() const {
    return _sockets->Port();
}

}  // namespace orvale
