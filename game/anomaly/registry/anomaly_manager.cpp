/*
 * Keeps each anomaly's record in one of two lists, active or reported, and moves it across when a
 * report is filed. Records come in from the anomalies themselves or, when restored, are built by
 * their controllers. Two sets of report ids tell what this player reported from what the partner
 * did, and the counts and the save lean on that difference. The ids saved for the stage are loaded
 * at setup, serve to tell which reports are new, and are added to at saving.
 */
#include "game/anomaly/registry/anomaly_manager.h"

#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/registry/record_lists.h"
#include "game/common/stages/stage_keys.h"

namespace orvale {

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string Describe(const AnomalyData& record) {
    return fmt::format("location: {}, anomalyId: {}, reportAnomalyId: {}", record.locationData.index, record.anomalyId,
                       record.reportAnomalyId);
}

std::string DescribeWithPosition(const AnomalyData& record) {
    // A record without an object is logged at the origin.
    const Vector3 at = record.anomalyObject ? record.anomalyObject->Owner()->WorldPosition() : Vector3(0);
    return fmt::format("{}, position: ({:.2f}, {:.2f}, {:.2f})", Describe(record), at.x, at.y, at.z);
}

/// For an anomaly that has no record here, having occurred only on the partner's side.
std::optional<AnomalyData> BuildFromController(int anomalyId) {
    const auto controllers = AnomalyControllerManager::Instance();
    const auto controller = controllers ? controllers->GetAnomalyController(anomalyId) : nullptr;
    return controller ? std::optional(controller->BuildActiveAnomalyData()) : std::nullopt;
}

/// How many of `members` begin a pair whose other half is in `records`.
int CountPairs(const AnomalyManager::Records& members, const AnomalyManager::Records& records) {
    std::set<int> secondHalves;
    int pairs = 0;
    for (const AnomalyData& member : members) {
        // Skipping the second half keeps a pair from counting twice. For 10 paired with 11 and 11
        // with 10, the visit to 10 counts one and notes 11, which is then passed over. A pair id
        // below 1 means no pair.
        if (member.pairAnomalyId < 1 || secondHalves.contains(member.anomalyId)) continue;
        if (!FindByAnomalyId(records, member.pairAnomalyId)) continue;
        secondHalves.insert(member.pairAnomalyId);
        ++pairs;
    }
    return pairs;
}

// A limit below 1 means none: of 5 records, 0 gives 5, 3 gives 3 and 8 gives 5, so the spans cut
// with it stay within their list.
size_t Limit(size_t count, int maxCount) {
    return maxCount < 1 ? count : std::min<size_t>(count, maxCount);
}

void AddUnresolved(std::vector<UnresolvedAnomaly>& list, const AnomalyData& record) {
    // Records at location 0 are left out. This happens after the limit is applied, so a list can
    // come out shorter than its limit.
    if (record.locationData.index != 0) list.push_back({record.DescriptionRawText(), record.locationData.nameRawText});
}

}  // namespace

void AnomalyManager::Setup(const InGameSceneData& sceneData, std::vector<int> alreadyWatchedEventIdList) {
    _stageId = sceneData.StageId();
    // What earlier saves hold for this stage, against which new reports are told apart.
    _savedReportedIds = StageKeys::LoadIds(StageKeys::ReportedAnomalyIdKey, _stageId);
    _watchedEventIds = std::move(alreadyWatchedEventIdList);
}

void AnomalyManager::Add(AnomalyData anomalyData) {
    if (_isReceptionClosed) return RegistryLog.Info("Add: 受付終了");
    RegistryLog.Info("Add：{}", DescribeWithPosition(anomalyData));
    _active.push_back(std::move(anomalyData));
}

// Drops the first record with this report id without filing it, so it does not count as reported.
void AnomalyManager::RemoveActiveAnomaly(int reportAnomalyId) {
    const auto record = std::ranges::find(_active, reportAnomalyId, &AnomalyData::reportAnomalyId);
    if (record == _active.end()) {
        return RegistryLog.Warning("RemoveActiveAnomaly: 該当する異常が見つかりません reportAnomalyId={}",
                                   reportAnomalyId);
    }
    RegistryLog.Info("RemoveActiveAnomaly：{}", Describe(*record));
    _active.erase(record);
}

// Takes the record by value because callers start from a pointer into `_active`, which the erase
// below would leave dangling.
void AnomalyManager::File(AnomalyData record) {
    // While a report was pending, a follow-up with the same report id may have taken its place, and ends with it.
    auto active = std::ranges::find(_active, record.anomalyId, &AnomalyData::anomalyId);
    if (active == _active.end()) {
        active = std::ranges::find(_active, record.reportAnomalyId, &AnomalyData::reportAnomalyId);
    }
    // Finding an active record is not required; the report is filed either way.
    if (active != _active.end()) _active.erase(active);
    _reported.push_back(std::move(record));
}

bool AnomalyManager::IsAnomaly(int reportAnomalyId) const {
    return FindByReportId(_active, reportAnomalyId) != nullptr;
}

bool AnomalyManager::IsReported(int reportAnomalyId) const {
    return FindByReportId(_reported, reportAnomalyId) != nullptr;
}

bool AnomalyManager::IsAlreadyWatchedEvent(int eventId) const {
    return Contains(_watchedEventIds, eventId);
}

void AnomalyManager::AddAlreadyWatchedEvent(int eventId, int locationId) {
    if (_isReceptionClosed) return;
    RegistryLog.Info("Add：eventId: {}, locationId: {}", eventId, locationId);
    if (!IsAlreadyWatchedEvent(eventId)) _watchedEventIds.push_back(eventId);
}

void AnomalyManager::PseudoReport(int reportAnomalyId, int millisecondToReport) {
    if (_isReceptionClosed) return RegistryLog.Info("PseudoReport: 受付終了 reportAnomalyId={}", reportAnomalyId);
    const AnomalyData* active = FindByReportId(_active, reportAnomalyId);
    if (!active) {
        return RegistryLog.Warning("PseudoReport: 該当する異常が見つかりません reportAnomalyId={}", reportAnomalyId);
    }

    // A copy, since `File` erases the record that `active` points to.
    AnomalyData record = *active;
    RegistryLog.Info("PseudoReport：{}", DescribeWithPosition(record));
    if (millisecondToReport >= 0) {
        // Added in 64 bits and then capped: an occurrence at 2147483000 plus 1000 would exceed the
        // largest int, 2147483647, and is stored as that value.
        const int64_t reportedAt = int64_t{record.occurrenceMillisecond} + millisecondToReport;
        record.reportingMillisecond = static_cast<int>(std::min<int64_t>(reportedAt, std::numeric_limits<int>::max()));
    }
    File(std::move(record));
}

int AnomalyManager::GetElapsedMillisecondFromOccurrence(int reportAnomalyId) const {
    const AnomalyData* record = FindByReportId(_active, reportAnomalyId);
    // Never negative, and 0 also for an id that is not active, so 0 alone does not show that the
    // anomaly exists.
    return record ? std::max(0, ShiftTime::RealNow() - record->occurrenceMillisecond) : 0;
}

const AnomalyData* AnomalyManager::FindActiveReportable(int reportAnomalyId, int locationIndex) const {
    if (reportAnomalyId <= 0 || _isReceptionClosed) return nullptr;
    for (const AnomalyData& record : _active) {
        // Both must match on the same record; looking up the report id first and checking the
        // location afterwards could settle on the wrong one when two records share an id.
        if (record.reportAnomalyId == reportAnomalyId && record.locationData.index == locationIndex) return &record;
    }
    return nullptr;
}

bool AnomalyManager::IsForeignOnlyReported(int reportAnomalyId) const {
    // An id marked by both players counts as this player's own.
    return _foreignReportedIds.contains(reportAnomalyId) && !_myReportedIds.contains(reportAnomalyId);
}

AnomalyManager::Records AnomalyManager::GetMyReportedAnomalyDataList() const {
    Records mine = _reported;
    std::erase_if(mine, [&](const AnomalyData& record) { return !_myReportedIds.contains(record.reportAnomalyId); });
    return mine;
}

void AnomalyManager::RestoreReportedAnomaly(int reportAnomalyId, int occurrenceMillisecond, int reportingMillisecond) {
    // Repeating a restore adds no second record and leaves the first one's times as they are.
    if (IsReported(reportAnomalyId)) return;

    // An active record is preferred, as it has to leave the active list; it takes the times passed
    // in, replacing its own. A controller is asked only when there is none.
    if (const AnomalyData* active = FindByReportId(_active, reportAnomalyId)) {
        AnomalyData record = *active;
        record.occurrenceMillisecond = occurrenceMillisecond;
        record.reportingMillisecond = reportingMillisecond;
        File(std::move(record));
        return RegistryLog.Info("RestoreReportedAnomaly (from AnomalyDataList): reportAnomalyId={}", reportAnomalyId);
    }

    const auto controllers = AnomalyControllerManager::Instance();
    const auto controller = controllers ? controllers->GetControllerByReportAnomalyId(reportAnomalyId) : nullptr;
    if (!controller) {
        return RegistryLog.Warning("RestoreReportedAnomaly: コントローラーが見つかりません reportAnomalyId={}",
                                   reportAnomalyId);
    }
    _reported.push_back(controller->BuildReportedAnomalyData(occurrenceMillisecond, reportingMillisecond));
    RegistryLog.Info("RestoreReportedAnomaly (from controller): reportAnomalyId={}", reportAnomalyId);
}

void AnomalyManager::RestoreActiveAnomaly(int anomalyId) {
    // Looks in both lists, so an anomaly that has already been reported does not become active
    // again.
    if (FindByAnomalyId(_active, anomalyId) || FindByAnomalyId(_reported, anomalyId)) return;
    const auto record = BuildFromController(anomalyId);
    if (!record)
        return RegistryLog.Warning("RestoreActiveAnomaly: コントローラーが見つかりません anomalyId={}", anomalyId);
    // Added directly, because `Add` turns records away once reception has closed.
    _active.push_back(*record);
    RegistryLog.Info("RestoreActiveAnomaly (from controller): anomalyId={}", anomalyId);
}

int AnomalyManager::AnomalyCount() const {
    // Five active records that include one whole pair count as four. A half whose partner is not
    // active still counts as one.
    return static_cast<int>(_active.size()) - CountPairs(_active, _active);
}

bool AnomalyManager::IsAnomalyCountThreshold(int threshold, bool isEqual, bool isMomentary) {
    const int count = AnomalyCount();
    // Only momentary calls update the remembered count, so other calls do not use up a change.
    // With a threshold of 3, going from 2 to 3 gives true once, then false until the count moves
    // again. The count starts at 0, so a first call with nothing active gives false.
    if (isMomentary && std::exchange(_previousCount, count) == count) return false;
    return isEqual ? count == threshold : count >= threshold;
}

int AnomalyManager::GetNewReportedAnomalyCount() const {
    Records fresh = _reported;
    std::erase_if(fresh, [&](const AnomalyData& record) {
        return Contains(_savedReportedIds, record.reportAnomalyId) || IsForeignOnlyReported(record.reportAnomalyId);
    });
    const auto singles =
        std::ranges::count_if(fresh, [](const AnomalyData& record) { return record.pairAnomalyId < 1; });
    // The partner is sought among all the reports, not just the new ones, so a pair completed now
    // counts even if its other half was saved before. New reports of a single 7 and the pair 10
    // and 11 give 1 + 1 = 2; without 11 they give 1.
    return static_cast<int>(singles) + CountPairs(fresh, _reported);
}

std::vector<UnresolvedAnomaly> AnomalyManager::GetUnresolvedAnomalys(int maxCount) const {
    std::vector<UnresolvedAnomaly> list;
    for (const AnomalyData& record : std::span(_active).first(Limit(_active.size(), maxCount))) {
        AddUnresolved(list, record);
    }
    return list;
}

std::vector<UnresolvedAnomaly> AnomalyManager::GetUnresolvedAnomalysByIds(const std::vector<int>& anomalyIds,
                                                                          int maxCount) const {
    std::vector<UnresolvedAnomaly> list;
    for (const int anomalyId : std::span(anomalyIds).first(Limit(anomalyIds.size(), maxCount))) {
        const AnomalyData* active = FindByAnomalyId(_active, anomalyId);
        // An id that is not active here is described by its controller, and one without a
        // controller is skipped.
        if (const auto record = active ? *active : BuildFromController(anomalyId)) AddUnresolved(list, *record);
    }
    return list;
}

std::optional<std::vector<int>> AnomalyManager::SaveReportedAnomalyId() {
    if (_reported.empty()) return std::nullopt;
    for (const AnomalyData& record : _reported) {
        const int id = record.reportAnomalyId;
        // Leaves out what only the partner reported, and ids already in the list, so saving twice
        // adds nothing.
        if (!Contains(_savedReportedIds, id) && !IsForeignOnlyReported(id)) _savedReportedIds.push_back(id);
    }
    // Stores the whole list, with the ids of earlier shifts, not just the additions.
    StageKeys::StoreIds(StageKeys::ReportedAnomalyIdKey, _stageId, _savedReportedIds);
    return _savedReportedIds;
}

std::optional<std::vector<int>> AnomalyManager::SaveAlreadyWatchedEvent() const {
    if (_watchedEventIds.empty()) return std::nullopt;
    StageKeys::StoreIds(StageKeys::AlreadyWatchedEventIdKey, _stageId, _watchedEventIds);
    return _watchedEventIds;
}

}  // namespace orvale
