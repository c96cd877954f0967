#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>

#include "engine/http/http_request.h"

namespace orvale {

/// One request under way, shared between whoever asked for it and the thread that carries it out.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request, std::string pin = {})
        : request(std::move(request)), pin(std::move(pin)) {}

    bool IsDone() const { return WaitFor({}); }
    bool WaitFor(std::chrono::microseconds longest) const {
        return _response.wait_for(longest) == std::future_status::ready;
    }
    /// Blocks until it is done.
    const HttpResponse& Response() const { return _response.get(); }

    /// Called once, by whoever carries the request out.
    void Finish(HttpResponse response) { _promise.set_value(std::move(response)); }

    const HttpRequest request;
    /// The fingerprint of the only acceptable certificate, if there is one.
    const std::string pin;
    std::atomic<std::int64_t> receivedBytes = 0;
    /// Set it to end the transfer soon, as a connection error.
    std::atomic<bool> isAborted = false;

private:
    std::promise<HttpResponse> _promise;
    std::shared_future<HttpResponse> _response = _promise.get_future();
};

}  // namespace orvale
