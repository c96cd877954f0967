/*
 * Reads a status page list and reduces it to the maintenances that matter to the game.
 * FetchActiveAsync and FetchUpcomingAsync only build a request for FetchAsync, which downloads the
 * page and passes it to Select. Select filters by keyword and start, sorts, and then cuts the list
 * to length.
 */
#include "game/frontend/maintenance/eos_maintenance_helper.h"

#include <algorithm>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <fmt/format.h>

#include "engine/base/stable_sort.h"
#include "engine/http/http_client.h"
#include "game/frontend/web/system_log.h"
#include "game/frontend/web/web_api_client.h"

namespace orvale {
namespace {

constexpr SystemLog Logger{EosMaintenanceDefine::LogTag};

}  // namespace

std::string EosMaintenanceRequest::Url() const {
    return fmt::format("{}/api/v2/scheduled-maintenances/{}.json", HttpClient::Instance().ServerOrigin(),
                       kind == EosMaintenanceKind::Active ? "active" : "upcoming");
}

bool EosMaintenanceRequest::IsAccepted(const EosMaintenanceInfo& info) const {
    using namespace std::chrono;
    // Without a limit even a maintenance with no start time is accepted; with one it is turned
    // down below.
    if (withinDays <= 0) return true;
    const duration<double, days::period> limit(withinDays);
    // A start in the past gives a negative difference and passes. With a limit of 2 days at 10:00
    // on the 4th, a start at 10:00 on the 6th is still accepted, one a second later is not.
    return info.StartTime && *info.StartTime - floor<seconds>(system_clock::now()) <= limit;
}

namespace EosMaintenanceHelper {

Task<std::optional<InfoList>> FetchAsync(EosMaintenanceRequest request) {
    const auto response = co_await WebApiClient::Instance().GetAsync<EosMaintenanceResponse>(request.Url());
    // A page that was read but holds no match gives an empty list, which callers can tell from the
    // nullopt of a failure.
    if (response) co_return Select(*response, request);
    Logger.Error(fmt::format("取得に失敗しました type:{} url:{}", EnumName(request.kind), request.Url()));
    co_return std::nullopt;
}

Task<std::optional<InfoList>> FetchActiveAsync(std::string componentKeyword) {
    // Sets neither a time limit nor a maximum count, so every matching entry of the active list is
    // kept.
    return FetchAsync({.kind = EosMaintenanceKind::Active, .componentKeyword = std::move(componentKeyword)});
}

Task<std::optional<InfoList>> FetchUpcomingAsync(float withinDays, std::string componentKeyword) {
    return FetchAsync({.kind = EosMaintenanceKind::Upcoming,
                       .componentKeyword = std::move(componentKeyword),
                       .withinDays = withinDays,
                       .maxCount = EosMaintenanceDefine::DefaultUpcomingMaxCount});
}

InfoList Select(const EosMaintenanceResponse& response, const EosMaintenanceRequest& request) {
    InfoList list;
    for (const EosMaintenanceSchedule& schedule : response.scheduled_maintenances) {
        if (!IsTargetSchedule(schedule, request.componentKeyword)) continue;
        EosMaintenanceInfo info = EosMaintenanceInfo::Create(schedule, request.kind);
        if (request.IsAccepted(info)) list.push_back(std::move(info));
    }
    SortByStartTime(list);
    // Must follow the sort, so that the earliest are kept: with starts on the 6th and the 5th and
    // a maximum of 1, the 5th remains. Checking the size first keeps resize from adding blank
    // entries to a short list.
    if (request.maxCount > 0 && list.size() > request.maxCount) list.resize(request.maxCount);
    return list;
}

bool IsTargetSchedule(const EosMaintenanceSchedule& schedule, const std::string& keyword) {
    // Serves schedules and components alike, as both have a name. An empty keyword matches every
    // name.
    const auto isNamed = [&](const auto& item) { return boost::icontains(item.name, keyword); };
    return isNamed(schedule) || std::ranges::any_of(schedule.incident_updates, [&](const auto& update) {
               return std::ranges::any_of(update.affected_components, isNamed);
           });
}

void SortByStartTime(InfoList& list) {
    // A missing start counts as the latest possible moment. The sort is stable, so equal starts
    // keep the page's order.
    StableSortBy(list, [](const auto& info) { return info.StartTime.value_or(EosMaintenanceInfo::Moment::max()); });
}

std::string BuildMessage(const std::string& headerText, const InfoList& infoList) {
    // Returns before the header is added, so a header never stands alone.
    if (infoList.empty()) return "";
    std::string message = headerText.empty() ? "" : headerText + "\n";
    for (const EosMaintenanceInfo& info : infoList) message += info.GetDisplayText() + "\n";
    // Removes the line break that the loop leaves after the last entry.
    return boost::trim_right_copy(message);
}

}  // namespace EosMaintenanceHelper
}  // namespace orvale
