#include "game/frontend/web/web_api_client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/http/http_client.h"
#include "framework/core/lifecycle/app_version_manager.h"
#include "game/frontend/web/android_https_fallback.h"
#include "game/frontend/web/system_log.h"

namespace orvale {
namespace {

constexpr SystemLog Logger{"WebApiClient"};

Task<AndroidHttpsFallback::Result> SendWithFallbackAsync(HttpRequest request) {
    const HttpResponse response = co_await HttpClient::Instance().Send(request);
    if (!AndroidHttpsFallback::IsCertificateError(response)) {
        co_return AndroidHttpsFallback::Result{response.IsSuccess(), response.text, response.error};
    }
    Logger.Warning("Certificate error, retry with Android HTTPS: " + response.error);
    co_return co_await AndroidHttpsFallback::SendAsync(request.url, request.method, request.body, request.contentType);
}

}  // namespace

Task<std::string> WebApiClient::ExchangeAsync(std::string url, std::optional<std::string> json) {
    if (url.empty()) {
        Logger.Warning("URL is empty");
        co_return "";
    }
    HttpRequest request{.url = url, .maxBytes = MaxAnswerBytes};
    if (json) {
        request = {
            .url = url, .method = "POST", .body = *json, .contentType = "application/json", .maxBytes = MaxAnswerBytes};
    }
    const auto result = co_await SendWithFallbackAsync(request);

    const std::string prefix = json ? "" : "GET ";
    if (result.IsSuccess) {
        Logger.Info(prefix + "Response: " + result.ResponseText);
        co_return result.ResponseText;
    }
    Logger.Error(prefix + "Error: " + result.Error);
    Logger.Error("Response Text: " + result.ResponseText);
    co_return "";
}

std::string WebApiClient::ToJson(Fields fields, void* record) {
    auto json = nlohmann::ordered_json::object();
    for (const Field& field : fields) {
        if (field.type->id != typeid(std::string)) throw std::logic_error("A request's fields must be texts.");
        json[std::string(field.key)] = *static_cast<const std::string*>(field.locate(record));
    }
    return json.dump();
}

bool WebApiClient::FromJson(const std::string& text, Fields fields, void* record) {
    if (text.empty()) return false;
    try {
        ReadFields(DataNode::Parse(text, "the answer", {.ignoresUnknownFields = true}), fields, record);
        return true;
    } catch (const DataError& error) {
        Logger.Error(fmt::format("JSON Parse Error: {}", error.what()));
        return false;
    }
}

Task<bool> WebApiClient::CheckForUpdateAsync(std::string url, std::string currentVersion, std::string platform) {
    const VersionRequest request{currentVersion, platform};
    const auto response = co_await SendAsync<VersionResponse>(url, request);
    if (!response || response->version.empty()) {
        Logger.Error("Failed to get server version");
        co_return false;
    }
    const bool isOld = IsVersionOld(currentVersion, response->version);
    Logger.Info(fmt::format("Version Check - Current: {}, Server: {}, Platform: {}, Update needed: {}", currentVersion,
                            response->version, platform, isOld ? "True" : "False"));
    co_return isOld;
}

Task<bool> WebApiClient::CheckDevUserAsync(std::string url, std::string userId) {
    const DevUserRequest request{userId};
    const auto response = co_await SendAsync<DevUserResponse>(url, request);
    if (!response) {
        Logger.Error("Dev user check failed");
        co_return false;
    }
    Logger.Info(fmt::format("あなたは '{}' 環境です", response->isDev ? "開発者" : "本番"));
    co_return response->isDev;
}

Task<bool> WebApiClient::RegisterUserAsync(std::string userId) {
    const UserIdRequest request{userId};
    const auto response =
        co_await SendAsync<BasicResponse>(WebApiDefine::GetUrl(WebApiDefine::UrlType::UserRegister), request);
    co_return response && response->status == "ok";
}

bool WebApiClient::IsVersionOld(std::string_view currentVersion, std::string_view serverVersion) {
    const auto current = AppVersionManager::ParseVersion(currentVersion);
    const auto latest = AppVersionManager::ParseVersion(serverVersion);
    if (current && latest) return *current < *latest;
    Logger.Error(fmt::format("Version compare error: \"{}\" is no version", current ? serverVersion : currentVersion));
    return false;
}

}  // namespace orvale
