/*
 * The check and the logging both go through `TryAppend`, which turns a file error into a warning
 * and a false result. As they use the same file, the check meets the errors that events would.
 */
#include "framework/core/analytics/analytics_client.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

bool TryAppend(std::string_view text) {
    try {
        Service<FileSystem>().Append(Application::Instance().dataFolder / AnalyticsClient::FileName, text);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning(error.what());
        return false;
    }
}

}  // namespace

Task<AnalyticsStatus> AnalyticsClient::CheckDependenciesAsync() {
    co_return TryAppend("") ? AnalyticsStatus::Available : AnalyticsStatus::UnavailableUnwritable;
}

void AnalyticsClient::LogEvent(std::string_view name, const AnalyticsData& parameters) {
    using Json = nlohmann::ordered_json;
    Json event{{"time", std::chrono::system_clock::to_time_t(Time::UtcNow())}, {"event", name}};
    // An event without parameters has no "parameters" key at all.
    for (const auto& [key, value] : parameters) event["parameters"][key] = value;
    // No indent keeps the event on one line, and text that is not valid UTF-8 is replaced instead
    // of throwing.
    TryAppend(event.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace orvale
