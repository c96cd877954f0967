#pragma once

#include <string>
#include <vector>

#include "game/common/records/result_scene_data.h"
#include "game/home/result/salary/payroll.h"

namespace orvale {

/// A report on the sheet that both players share: what it paid, and who made it.
struct MultiMergedReportData : AnomalyPayData {
    std::string reporterName;

    /// The reporter's language, as the lobby carries it; the sheet writes the name in its font.
    std::string reporterLanguageCode;
};

/// Who made a report, as the shared sheet names them.
struct MultiReporter {
    std::string name;
    std::string languageCode;
};

/// The pay after a shared shift. Each player is paid only for their own reports, and the allowance once a shift, not
/// once an hour.
namespace MultiResultPay {

inline constexpr const char* UnknownReporterName = "---";

/// Nobody is on duty for longer than a day: more would be a partner's mistake, not a shift.
inline constexpr float LongestShiftHours = 24;

/// A record whose partner's parts, and whatever came from the host, are safe to show: a working time that is not a
/// number is none, and a text that names an id which the game does not know is empty.
ResultSceneData Sanitized(ResultSceneData record);

/// Whether the shift said which of the reports were this player's.
bool HasOwnReports(const ResultSceneData& record);

/// This player's reports, or every report when the shift did not say whose were whose.
const std::vector<AnomalyData>& OwnReports(const ResultSceneData& record);

ShiftPay Calculate(const ResultSceneData& record, const Payroll& payroll);

/// This player, named and in the language as the lobby knows them.
MultiReporter Self();
MultiReporter Partner(const ResultSceneData& record);

/// Every report of either player, earliest first; reports made in the same millisecond keep their order. A report is
/// the partner's unless it is among this player's own.
std::vector<MultiMergedReportData> GetMergedReportList(const ResultSceneData& record, const Payroll& payroll,
                                                       const MultiReporter& self, const MultiReporter& partner);

}  // namespace MultiResultPay

}  // namespace orvale
