#pragma once

#include <string>

#include "engine/http/http_request.h"
#include "engine/tasks/task.h"

/// Sends a request through the platform's own HTTPS stack, which on some phones accepts a sound certificate that the
/// engine's refuses.
namespace orvale::AndroidHttpsFallback {

inline constexpr int TimeoutMs = 30'000;

struct Result {
    bool IsSuccess = false;
    std::string ResponseText;
    std::string Error;

    bool operator==(const Result&) const = default;
};

bool IsCertificateError(const HttpResponse& response);

/// Never throws.
Task<Result> SendAsync(std::string url, std::string method, std::string body, std::string contentType);

}  // namespace orvale::AndroidHttpsFallback
