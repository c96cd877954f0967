#include "game/frontend/web/android_https_fallback.h"

#include <boost/algorithm/string/predicate.hpp>
#include <fmt/format.h>

#include "engine/http/platform_https.h"
#include "engine/tasks/wait.h"

namespace orvale::AndroidHttpsFallback {

bool IsCertificateError(const HttpResponse& response) {
    if (response.outcome != HttpResponse::Outcome::ConnectionError || response.status != 0) return false;
    const auto mentions = [&](const char* words) { return boost::icontains(response.error, words); };
    return mentions("SSL") || mentions("certificate") || mentions("Cert verify");
}

Task<Result> SendAsync(std::string url, std::string method, std::string body, std::string contentType) {
    try {
        const auto request = PlatformHttps::Instance().NewRequest(url, method, body, contentType, TimeoutMs);
        request->Start();
        while (!request->IsDone()) co_await NextFrame();

        const int status = request->StatusCode();
        std::string error = request->Error();
        if (error.empty() && status / 100 != 2) error = fmt::format("HTTP/1.1 {}", status);
        co_return Result{error.empty(), request->ResponseText(), error};
    } catch (const std::exception& failure) {
        co_return Result{false, "", failure.what()};
    }
}

}  // namespace orvale::AndroidHttpsFallback
