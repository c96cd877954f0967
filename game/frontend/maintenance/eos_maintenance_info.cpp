/*
 * Turns a schedule from the status page into an EosMaintenanceInfo and words its period for
 * display. Create parses the written times to UTC moments with ParseTime and gathers the affected
 * components. GetPeriodText formats those moments through LocalText, and GetDisplayText puts the
 * name above the result. A time that is absent or unreadable stays empty, and the texts leave it
 * out.
 */
#include "game/frontend/maintenance/eos_maintenance_info.h"

#include <algorithm>
#include <regex>

#include "engine/system/culture.h"
#include "game/frontend/web/system_log.h"

namespace orvale {
namespace {

using Moment = EosMaintenanceInfo::Moment;

constexpr SystemLog Logger{EosMaintenanceDefine::LogTag};
constexpr std::string_view DateTimeFormat = "yyyy/MM/dd HH:mm";
constexpr std::string_view DateFormat = "yyyy/MM/dd";
constexpr std::string_view TimeFormat = "HH:mm";

// Accepts a date with an optional time and an optional offset. The whole text has to match, and
// fractions of a second are read but dropped.
std::optional<Moment> ParseIso8601(const std::string& text) {
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Sign, OffsetHour, OffsetMinute };
    static const std::regex pattern(R"((\d{4})-(\d\d)-(\d\d))"
                                    R"((?:[T ]([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d)(?:\.\d{1,9})?)?)?)"
                                    R"((?:Z|([+-])(\d\d):?([0-5]\d))?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    // A part that is not written counts as 0, so "2025-03-04" alone means midnight UTC.
    const auto number = [&](Group group) { return match[group].matched ? std::stoi(match[group]) : 0; };

    using namespace std::chrono;
    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    // The pattern checks only the digits of a date; this rejects days that do not exist, such as
    // 2025-02-30.
    if (!date.ok()) return std::nullopt;
    const minutes offset = hours(number(OffsetHour)) + minutes(number(OffsetMinute));
    const Moment written = sys_days(date) + hours(number(Hour)) + minutes(number(Minute)) + seconds(number(Second));
    // The offset is how far the written time is ahead of UTC, so it is taken away: 10:00+09:00
    // becomes 01:00 UTC, and 10:00-05:00 becomes 15:00 UTC.
    const Moment moment = match[Sign] == "-" ? written + offset : written - offset;

    // The clock that formats it spans only a few centuries.
    const bool isInRange = abs(moment.time_since_epoch()) < floor<seconds>(system_clock::duration::max());
    return isInRange ? std::optional(moment) : std::nullopt;
}

std::optional<Moment> ParseTime(const std::string& text) {
    // An absent time is no error and logs nothing, unlike one that is written but cannot be read.
    if (text.empty()) return std::nullopt;
    const std::optional<Moment> moment = ParseIso8601(text);
    if (!moment) Logger.Warning("日時の解析に失敗: " + text);
    return moment;
}

std::string LocalText(Moment moment, std::string_view format) {
    // A fixed culture, not the current one, so the player's culture does not alter how the date is
    // written.
    return Culture("en-US").Format(moment, format);
}

}  // namespace

EosMaintenanceInfo EosMaintenanceInfo::Create(const EosMaintenanceSchedule& schedule, EosMaintenanceKind kind) {
    EosMaintenanceInfo info{.Kind = kind,
                            .Id = schedule.id,
                            .Name = schedule.name,
                            .Status = schedule.status,
                            .Body = schedule.incident_updates.empty() ? "" : schedule.incident_updates.front().body,
                            .Url = schedule.shortlink,
                            .StartTime = ParseTime(schedule.scheduled_for),
                            .EndTime = ParseTime(schedule.scheduled_until)};
    std::vector<std::string>& names = info.AffectedComponentNames;
    for (const EosMaintenanceUpdate& update : schedule.incident_updates) {
        for (const auto& [name] : update.affected_components) {
            // Several updates may name the same component; each name is kept once, in the order of
            // its first appearance. The search is linear.
            if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
        }
    }
    return info;
}

std::string EosMaintenanceInfo::GetPeriodText() const {
    // With only an end known, the text starts with the dash: "- 2025/03/04 12:30". With neither it
    // is empty.
    if (!StartTime) return EndTime ? "- " + LocalText(*EndTime, DateTimeFormat) : "";
    const std::string start = LocalText(*StartTime, DateTimeFormat) + " -";
    if (!EndTime) return start;
    // Compares the days as they are displayed, not in UTC. A period past midnight repeats the
    // date: "2025/03/04 23:00 - 2025/03/05 01:00".
    const bool isSameDay = LocalText(*StartTime, DateFormat) == LocalText(*EndTime, DateFormat);
    return start + " " + LocalText(*EndTime, isSameDay ? TimeFormat : DateTimeFormat);
}

std::string EosMaintenanceInfo::GetDisplayText() const {
    const std::string period = GetPeriodText();
    // Without a period the name stands alone, with no empty line below it.
    return period.empty() ? Name : Name + "\n" + period;
}

}  // namespace orvale
