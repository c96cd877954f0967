#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"
#include "game/frontend/maintenance/eos_maintenance_response.h"

namespace orvale {

enum class EosMaintenanceKind { Active, Upcoming };
BOOST_DESCRIBE_ENUM(EosMaintenanceKind, Active, Upcoming)

namespace EosMaintenanceDefine {

inline constexpr const char* TargetComponentKeyword = "Epic Online Services";
inline constexpr std::string_view StatusInProgress = "in_progress";
inline constexpr std::string_view StatusVerifying = "verifying";
inline constexpr float DefaultUpcomingWithinDays = 2;
inline constexpr size_t DefaultUpcomingMaxCount = 1;
inline constexpr std::string_view LogTag = "EosMaintenance";

}  // namespace EosMaintenanceDefine

/// One maintenance of the online service.
struct EosMaintenanceInfo {
    using Moment = std::chrono::sys_seconds;

    /// A time without an offset is UTC. One that cannot be read is logged and left out.
    static EosMaintenanceInfo Create(const EosMaintenanceSchedule& schedule, EosMaintenanceKind kind);

    bool IsInProgress() const { return Status == EosMaintenanceDefine::StatusInProgress; }
    bool IsVerifying() const { return Status == EosMaintenanceDefine::StatusVerifying; }

    /// In local time, as far as it is known: "2025/03/04 10:00 - 12:30".
    std::string GetPeriodText() const;

    /// The name, with the period on a line below it.
    std::string GetDisplayText() const;

    EosMaintenanceKind Kind = EosMaintenanceKind::Active;
    std::string Id;
    std::string Name;
    std::string Status;
    std::string Body;
    std::string Url;
    std::optional<Moment> StartTime;
    std::optional<Moment> EndTime;
    std::vector<std::string> AffectedComponentNames;
};

}  // namespace orvale
