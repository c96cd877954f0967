#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/subscription.h"
#include "engine/http/url.h"

namespace orvale {

/// A small HTTP server on 127.0.0.1, for a browser to hand the game the outcome of a sign-in.
/// Its handler runs on the main loop, one request at a time, and may destroy the listener.
/// Malformed, oversized and slow requests are closed without reaching it.
class LoopbackListener {
public:
    struct Request {
        std::string method;
        std::string path;
        FormFields query;
        std::string body;
        /// `ADDRESS:PORT`
        std::string remote;
    };

    struct Response {
        unsigned status = 200;
        std::string body;
        std::string contentType = "text/html";
    };

    /// What it throws is logged and answered with status 500.
    using Handler = std::function<Response(const Request&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` when the port cannot be had.
    LoopbackListener(std::uint16_t port, Handler handler);
    ~LoopbackListener();

    std::uint16_t Port() const;

private:
    class Sockets;

    std::shared_ptr<Sockets> _sockets;
    ScopedSubscription _everyFrame;
    ScopedSubscription _whileWaiting;
};

}  // namespace orvale
