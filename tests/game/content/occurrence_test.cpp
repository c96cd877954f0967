#include <map>
#include <set>

#include <fmt/ranges.h>

#include "engine/maths/random.h"
#include "engine/time/phase.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/base64_helper.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/master_manager.h"
#include "game/common/stages/stage_keys.h"
#include "game/ingame/achievements/achievement_manager.h"
#include "tests/game/ingame/site_test.h"

namespace orvale {
namespace {

constexpr int ShiftMilliseconds = 600'000;
constexpr float StepSeconds = 0.5f;

/// Enough for a watchman who learns from his reports to have met every anomaly of a stage.
constexpr int MostShifts = 12;

/// The shifts over which the stages' pace is compared, each begun without any report behind it.
constexpr int PacedShifts = 4;

/// What one stage showed over its shifts.
struct Tally {
    std::set<int> reported;
    double occurrencesPerFreshShift = 0;
    std::vector<int> occurrences;
};

/// Whole shifts on the shipped sites, undrawn: the scheduler draws, the controllers find their moment while the camera
/// goes round the rooms, and everything that occurs is reported at once.
class OccurrenceTest : public SiteTest {
protected:
    /// Gives the anomalies that occurred, by the id under which each is reported.
    std::set<int> PlayShift(const StageListEntry& stage, uint32_t seed, const std::set<int>& reportedBefore,
                            int* occurrences) {
        Enter(stage.GroupId, stage.DifficultyLevel, Base64Helper::EncodeBase64ByList(reportedBefore));
        // A new run seeds the random source the same each time, and only the first pause is drawn before this.
        Random::Seed(seed);
        const Ref<AnomalySelector> selector = AnomalySelector::Instance();
        const ScopedSubscription drawing = OnPhase(Phase::Update).Subscribe([&] { selector->UpdateAsync(0).Forget(); });
        TimeManager::Instance().Start(ShiftClock);

        std::set<int> seen;
        std::set<int> reported;
        for (int location = 1; ShiftTime::RealNow() < ShiftMilliseconds; location = location % 6 + 1) {
            view->SetLocation(location);
            Step(1, StepSeconds);
            // A copy, since each report takes its anomaly off the list.
            const auto active = registry->AnomalyDataList();
            for (const AnomalyData& anomaly : active) {
                seen.insert(anomaly.anomalyId);
                reported.insert(anomaly.reportAnomalyId);
                registry->PseudoReport(anomaly.reportAnomalyId);
            }
        }
        *occurrences = static_cast<int>(seen.size());
        return reported;
    }

    Tally PlayStage(const StageListEntry& stage, const std::set<int64_t>& listed) {
        Tally tally;
        int totalOccurrences = 0;
        for (int shift = 0; shift < MostShifts; ++shift) {
            const bool isFresh = shift < PacedShifts;
            int occurrences = 0;
            const auto reported = PlayShift(stage, static_cast<uint32_t>(stage.StageId + shift),
                                            isFresh ? std::set<int>{} : tally.reported, &occurrences);
            tally.reported.insert(reported.begin(), reported.end());
            tally.occurrences.push_back(occurrences);
            if (isFresh) totalOccurrences += occurrences;
            if (shift + 1 >= PacedShifts && std::ranges::includes(tally.reported, listed)) break;
        }
        tally.occurrencesPerFreshShift = static_cast<double>(totalOccurrences) / PacedShifts;
        return tally;
    }
};

/// The achievement that reporting every anomaly of a stage earns, if any.
std::optional<std::string> CollectionKey(const StageListEntry& stage) {
    static const std::map<int64_t, std::string_view> feats{
        {0, "normal_allanomalies"}, {1, "hard_allanomalies"}, {10, "multi_allanomalies"}};
    const auto feat = feats.find(stage.DifficultyLevel);
    if (feat == feats.end()) return std::nullopt;
    return fmt::format("stage{}_{}", stage.GroupId - 100000, feat->second);
}

TEST_F(OccurrenceTest, EveryAnomalyOccursInTimeAndHardIsBusier) {
    for (const int64_t groupId : Sites()) {
        const StageListMaster::Rows stages = MasterManager::Instance().StageListMaster().GetStageVariants(groupId);
        std::map<int64_t, double> pace;
        std::map<int64_t, std::set<int>> reportedByStage;
        for (const StageListEntry& stage : stages) {
            SCOPED_TRACE(fmt::format("stage {}", stage.StageId));
            // Copies, since each shift begins a new run, which loads the tables again.
            const StageAnomalyListMaster& anomalies =
                *MasterManager::Instance().StageAnomalyListMasterList().at(groupId);
            const std::set<int64_t> listed = anomalies.GetUniqueAnomalyIdsByDifficulty().at(stage.DifficultyLevel);

            const Tally tally = PlayStage(stage, listed);
            pace[stage.DifficultyLevel] = tally.occurrencesPerFreshShift;
            fmt::print("stage {}: {:.2f} occurrences a fresh shift; every shift: {}\n", stage.StageId,
                       tally.occurrencesPerFreshShift, fmt::join(tally.occurrences, " "));
            // Those the library counts at this level, and that the achievement asks for.
            for (const int64_t anomalyId : listed) {
                EXPECT_TRUE(tally.reported.contains(static_cast<int>(anomalyId)))
                    << "stage_anomaly_list_" << groupId << ".json: " << anomalyId << " never occurs";
            }
            reportedByStage[stage.StageId] = tally.reported;
        }

        // Each shift begins a new run, so the save is written only once the site's last shift is over.
        for (const auto& [stageId, reported] : reportedByStage) {
            StageKeys::StoreIds(StageKeys::ReportedAnomalyIdKey, stageId, {reported.begin(), reported.end()});
        }
        const InGameSceneData shift{.mode = InGameMode::Solo, .groupId = groupId, .difficultylevel = 0};
        AchievementManager::ReportAchievementStageClearAndAllAnomaliesReported(shift, false);
        for (const StageListEntry& stage : stages) {
            if (const auto key = CollectionKey(stage)) EXPECT_TRUE(SaveFile::Instance().GetBool(*key)) << *key;
        }
        if (pace.contains(0) && pace.contains(1)) {
            EXPECT_GT(pace[1], pace[0] * 1.1) << "the hard shift at " << groupId << " is hardly busier";
        }
    }
}

}  // namespace
}  // namespace orvale
