#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "game/frontend/maintenance/eos_maintenance_info.h"

namespace orvale {

/// Which maintenances to take from one of the status page's two lists.
struct EosMaintenanceRequest {
    EosMaintenanceKind kind = EosMaintenanceKind::Active;
    std::string componentKeyword = EosMaintenanceDefine::TargetComponentKeyword;

    /// Only those that start no later than this from now, and only so many. For either, 0 is no limit.
    float withinDays = 0;
    size_t maxCount = 0;

    /// The status page is the game's server's.
    std::string Url() const;
    bool IsAccepted(const EosMaintenanceInfo& info) const;
};

namespace EosMaintenanceHelper {

using InfoList = std::vector<EosMaintenanceInfo>;

/// The earliest first. These give nothing, as opposed to an empty list, when the page could not be read.
Task<std::optional<InfoList>> FetchAsync(EosMaintenanceRequest request);
Task<std::optional<InfoList>> FetchActiveAsync(std::string componentKeyword);
Task<std::optional<InfoList>> FetchUpcomingAsync(float withinDays, std::string componentKeyword);

/// What `FetchAsync` makes of a page.
InfoList Select(const EosMaintenanceResponse& response, const EosMaintenanceRequest& request);

/// Whether its name, or that of a component that an update affects, holds the keyword in any case.
bool IsTargetSchedule(const EosMaintenanceSchedule& schedule, const std::string& keyword);

/// Those without a start come last.
void SortByStartTime(InfoList& list);

/// The header and each display text, a line each; empty for an empty list.
std::string BuildMessage(const std::string& headerText, const InfoList& infoList);

}  // namespace EosMaintenanceHelper
}  // namespace orvale
