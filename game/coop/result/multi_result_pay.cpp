/*
 * Turns the record of a shared shift into this player's pay and the list of both players' reports.
 * Sanitized has to run first, since Calculate hands the working time to the payroll as it finds
 * it. The descriptions that come from the payroll are checked separately, because they are not yet
 * there when the record is cleaned.
 */
#include "game/coop/result/multi_result_pay.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/stable_sort.h"
#include "framework/core/save/save_file.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/names/cmmon_define.h"
#include "game/coop/lobby_ui/multi_player_language_util.h"

namespace orvale::MultiResultPay {
namespace {

/// Whether every text tag in `raw` names a row of the table.
bool KnowsEveryTag(std::string_view raw) {
    bool isKnown = true;
    // The resolver is used only to visit the tags: the text it builds is dropped, and one unknown
    // id settles the answer.
    ResolveTextTags(raw, [&](TextId id) {
        isKnown = isKnown && LocalizationManager::Instance().HasText(id);
        return std::string();
    });
    return isKnown;
}

void ForgetUnknownText(std::string& raw) {
    if (!KnowsEveryTag(raw)) raw.clear();
}

AnomalyPayData PayFor(const AnomalyData& report, const Payroll& payroll) {
    AnomalyPayData row = payroll.GetAnomalyPay(report);
    ForgetUnknownText(row.descriptionRawText);
    return row;
}

}  // namespace

ResultSceneData Sanitized(ResultSceneData record) {
    // The test must come before the clamp, which would let a NaN through. 30 hours become 24 and
    // -2 become 0, but infinity becomes 0, not 24.
    const bool isNumber = std::isfinite(record.gameTime);
    record.gameTime = isNumber ? std::clamp(record.gameTime, 0.f, LongestShiftHours) : 0;
    for (UnresolvedAnomaly& missed : record.unresolvedAnomalys) {
        ForgetUnknownText(missed.description);
        ForgetUnknownText(missed.locationName);
    }
    return record;
}

bool HasOwnReports(const ResultSceneData& record) {
    // A count of 0 with an empty list says that this player made no report; a negative count with
    // an empty list says nothing.
    return record.myReportedAnomalyCount >= 0 || !record.myReportedAnomalys.empty();
}

const std::vector<AnomalyData>& OwnReports(const ResultSceneData& record) {
    // The reference points into `record`, which must outlive it.
    return HasOwnReports(record) ? record.myReportedAnomalys : record.reportedAnomalys;
}

ShiftPay Calculate(const ResultSceneData& record, const Payroll& payroll) {
    ShiftPay pay = payroll.Calculate(record.gameTime, OwnReports(record), Payroll::Allowance::PerShift);
    for (AnomalyPayData& row : pay.reportedAnomalyPayList) ForgetUnknownText(row.descriptionRawText);
    return pay;
}

MultiReporter Self() {
    return {SaveFile::Instance().GetString(std::string(CmmonDefine::UserName)),
            MultiPlayerLanguageUtil::GetLocalLanguageCode()};
}

MultiReporter Partner(const ResultSceneData& record) {
    return {record.partnerUserName.empty() ? UnknownReporterName : record.partnerUserName, record.partnerLanguageCode};
}

std::vector<MultiMergedReportData> GetMergedReportList(const ResultSceneData& record, const Payroll& payroll,
                                                       const MultiReporter& self, const MultiReporter& partner) {
    std::set<int> ownIds;
    for (const AnomalyData& report : record.myReportedAnomalys) ownIds.insert(report.reportAnomalyId);

    // Sorted as a copy, so the record keeps its own order.
    std::vector<AnomalyData> reports = record.reportedAnomalys;
    StableSortBy(reports, [](const AnomalyData& report) { return report.reportingMillisecond; });

    std::vector<MultiMergedReportData> merged;
    for (const AnomalyData& report : reports) {
        // If report 7 came at 300 ms and report 4 at 900, and only 4 is in `ownIds`, the list is 7
        // by the partner, then 4 by this player.
        const MultiReporter& reporter = ownIds.contains(report.reportAnomalyId) ? self : partner;
        merged.push_back({PayFor(report, payroll), reporter.name, reporter.languageCode});
    }
    return merged;
}

}  // namespace orvale::MultiResultPay
