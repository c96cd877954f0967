#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/tasks/task.h"

namespace orvale {

using AnalyticsData = OrderedMap<std::string, std::string>;

enum class AnalyticsStatus { Available, UnavailableUnwritable, UnavailableOther };
BOOST_DESCRIBE_ENUM(AnalyticsStatus, Available, UnavailableUnwritable, UnavailableOther)

/// The service that keeps usage events: one line of JSON each, in a file in the data folder. They never leave the
/// machine.
class AnalyticsClient {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";

    virtual ~AnalyticsClient() = default;

    virtual Task<AnalyticsStatus> CheckDependenciesAsync();

    /// An event that cannot be written is dropped with a warning, so that a full disk stops nothing else.
    virtual void LogEvent(std::string_view name, const AnalyticsData& parameters);
};

}  // namespace orvale
