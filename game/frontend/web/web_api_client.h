#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "game/frontend/web/web_api_define.h"
#include "game/frontend/web/web_api_records.h"

namespace orvale {

/// Asks the web API in JSON. Nothing here throws or retries: a failure, 30 seconds of silence among them, is a line in
/// the log and an empty or false result.
class WebApiClient final : public Singleton<WebApiClient> {
public:
    /// A longer answer is a failure. The answers are a few hundred bytes, a page of maintenances a few thousand.
    static constexpr std::int64_t MaxAnswerBytes = 256 * 1024;

    /// Posts a record whose fields are all texts.
    template <HasFields TResponse, HasFields TRequest>
    Task<std::optional<TResponse>> SendAsync(std::string url, TRequest requestData) {
        return Read<TResponse>(ExchangeAsync(std::move(url), ToJson(FieldsOf<TRequest>(), &requestData)));
    }

    template <HasFields TResponse>
    Task<std::optional<TResponse>> GetAsync(std::string url) {
        return Read<TResponse>(ExchangeAsync(std::move(url), std::nullopt));
    }

    /// True when the server knows a higher version.
    Task<bool> CheckForUpdateAsync(std::string url, std::string currentVersion, std::string platform);
    Task<bool> CheckDevUserAsync(std::string url, std::string userId);

    /// True when the server answers "ok", which it does again for an id that it knows.
    Task<bool> RegisterUserAsync(std::string userId);

    /// False when either text is no version.
    static bool IsVersionOld(std::string_view currentVersion, std::string_view serverVersion);

private:
    /// Posts the body or, without one, gets. The answer's text is empty after a failure.
    static Task<std::string> ExchangeAsync(std::string url, std::optional<std::string> json);

    static std::string ToJson(Fields fields, void* record);
    static bool FromJson(const std::string& text, Fields fields, void* record);

    template <class TResponse>
    static Task<std::optional<TResponse>> Read(Task<std::string> exchange) {
        const std::string text = co_await exchange;
        TResponse response;
        if (!FromJson(text, FieldsOf<TResponse>(), &response)) co_return std::nullopt;
        co_return response;
    }
};

}  // namespace orvale
