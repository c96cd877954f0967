#pragma once

#include <cstddef>
#include <utility>

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/bind_executor.hpp>

#include "server/net/private/asio.h"

namespace orvale::server {

/// Passes reads and writes through to the stream below, and counts the writes under way, whoever started them: the
/// WebSocket's own pings, pongs and closing frames as well as its messages. Used on the stream's own thread only.
template <class Next>
class CountedStream {
public:
    using next_layer_type = Next;
    using executor_type = typename Next::executor_type;

    explicit CountedStream(Next next) : _next(std::move(next)) {}

    executor_type get_executor() { return _next.get_executor(); }
    Next& next_layer() { return _next; }
    const Next& next_layer() const { return _next; }

    bool IsWriting() const { return _writes > 0; }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return _next.async_read_some(buffers, std::forward<Token>(token));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        ++_writes;
        auto executor = asio::get_associated_executor(handler, _next.get_executor());
        _next.async_write_some(
            buffers, asio::bind_executor(std::move(executor), [this, handler = std::forward<Handler>(handler)](
                                                                  beast::error_code error, std::size_t size) mutable {
                --_writes;
                std::move(handler)(error, size);
            }));
    }

private:
    Next _next;
    std::size_t _writes = 0;
};

template <class Next, class Handler>
void async_teardown(beast::role_type role, CountedStream<Next>& stream, Handler&& handler) {
    using websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

template <class Next>
void teardown(beast::role_type role, CountedStream<Next>& stream, beast::error_code& error) {
    using websocket::teardown;
    teardown(role, stream.next_layer(), error);
}

}  // namespace orvale::server
