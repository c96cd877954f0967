/*
 * Runs one coroutine over one stream: read a request, answer it, start again. The read handles
 * limits and faults itself and hands back nothing when the loop must stop. A whole request either
 * becomes a player's socket, which takes the stream for good, or is charged to its origin's
 * allowance and passed to the web API. One buffer serves all the reads, so bytes that came early
 * are kept for the next request, and the deadline is set anew for each request and each write.
 */
#pragma once

#include <fstream>
#include <memory>
#include <vector>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/write.hpp>

#include "server/net/private/asio.h"
#include "server/net/private/player_socket.h"
#include "server/net/private/services.h"

namespace orvale::server {

/// Answers one client's requests in turn, until it goes, misbehaves or asks for a WebSocket.
/// A failure of the socket ends `Serve` with an exception.
template <class Stream>
class HttpConnection {
public:
    HttpConnection(Stream stream, Doorway::Ticket& ticket, Services& services)
        : _stream(std::move(stream)), _ticket(ticket), _services(services) {}

    awaitable<void> Serve() {
        while (auto request = co_await Read()) {
            if (websocket::is_upgrade(*request) && std::string_view(request->target()) == protocol::SocketPath) {
                // The stream is moved away here, so this branch must return without reading or
                // writing through it again.
                const auto player = std::make_shared<PlayerSocket<Stream>>(std::move(_stream), _ticket, _services);
                co_return co_await player->Serve(std::move(*request), &_services.hub);
            }
            const WebRequest asked{request->method_string(), request->target(), request->body(), _ticket.origin};
            // A refused caller must connect again, which its allowance of handshakes bounds in turn.
            const bool isAllowed = _services.webRequests.TrySpend({{}, _ticket.origin}, Clock::now());
            auto answer = Refusal(429, "Too many requests");
            // The answer is worked out on the web executor; the coroutine then resumes on its own,
            // where the stream is used.
            if (isAllowed) answer = co_await asio::co_spawn(_services.webExecutor, Ask(asked), use_awaitable);
            const bool keepAlive = isAllowed && request->keep_alive();
            co_await Write(std::move(answer), keepAlive);
            if (!keepAlive) break;
        }
    }

private:
    static constexpr std::size_t BlockBytes = 32 * 1024;

    /// Nothing once the connection is to be closed; a faulty request has been told why.
    awaitable<std::optional<HttpRequest>> Read() {
        http::request_parser<http::string_body> parser;
        parser.header_limit(_services.limits.httpHeaderBytes);
        parser.body_limit(_services.limits.httpBodyBytes);

        // The head is read by itself because Beast checks a declared length against the limit only then.
        beast::error_code error;
        // One deadline spans head and body, and also the idle time before a kept-alive client
        // begins its next request.
        RenewDeadline();
        co_await http::async_read_header(_stream, _received, parser, asio::redirect_error(use_awaitable, error));
        if (!error) co_await http::async_read(_stream, _received, parser, asio::redirect_error(use_awaitable, error));
        if (!error) co_return parser.release();

        if (const auto refusal = RefusalOf(error)) co_await Write(*refusal, false);
        co_return std::nullopt;
    }

    static std::optional<WebResponse> RefusalOf(beast::error_code error) {
        if (error == http::error::body_limit) return Refusal(413, "The body is too large");
        if (error == http::error::header_limit) return Refusal(431, "The headers are too large");
        // The two limit errors belong to this category as well, so they are matched first. So does
        // `end_of_stream`, a client closing between requests, which gets no answer.
        const bool malformed = error.category() == make_error_code(http::error::bad_target).category();
        if (malformed && error != http::error::end_of_stream) return Refusal(400, "Malformed request");
        return std::nullopt;
    }

    awaitable<WebResponse> Ask(WebRequest request) { co_return _services.web.Answer(request, Clock::now()); }

    awaitable<void> Write(WebResponse answer, bool keepAlive) {
        const bool isFile = !answer.file.empty();
        std::ifstream file(answer.file, std::ios::binary);
        // Measured before anything is sent, so a missing file throws while no head has yet
        // promised a length.
        std::size_t left = isFile ? std::filesystem::file_size(answer.file) : 0;

        http::response<http::string_body> response(static_cast<http::status>(answer.status), 11,
                                                   std::move(answer.json));
        response.set(http::field::content_type, isFile ? "application/octet-stream" : "application/json");
        response.content_length(response.body().size() + left);
        response.keep_alive(keepAlive);
        RenewDeadline();
        co_await http::async_write(_stream, response, use_awaitable);

        std::vector<char> block;
        // A file of 70,000 bytes goes out as 32,768, 32,768 and 4,464, each block under its own
        // deadline, so the whole may take longer than `httpTimeout`.
        for (; left > 0; left -= block.size()) {
            block.resize(std::min(left, BlockBytes));
            // The head has already declared the full length, so a file that has shrunk can only
            // end the connection.
            if (!file.read(block.data(), std::ssize(block))) throw std::runtime_error("The file was cut short");
            RenewDeadline();
            co_await asio::async_write(_stream, asio::buffer(block), use_awaitable);
        }
    }

    void RenewDeadline() { beast::get_lowest_layer(_stream).expires_after(_services.limits.httpTimeout); }

    Stream _stream;
    Doorway::Ticket& _ticket;
    Services& _services;
    // Its bound is computed from `_services`, which must therefore stay declared above it.
    beast::flat_buffer _received{2 * (_services.limits.httpHeaderBytes + _services.limits.httpBodyBytes)};
};

}  // namespace orvale::server
