/*
 * Enters each shipped site and checks that its tables, scene and assets agree with one another.
 * One test goes through the sites for cameras, anomaly rows, placed anomalies, decoys and sounds;
 * the other goes through the stages for names, pay, the cycle of categories and the pace. The
 * checks read the tables and controllers of the site last entered, so Enter() must come before
 * them. An ASSERT leaves just the check it stands in, and the others still run.
 */
#include <map>
#include <set>

#include "engine/assets/catalogue.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"
#include "game/anomaly/kinds/anomaly_camera_controller.h"
#include "game/anomaly/kinds/anomaly_movie_controller.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/master_manager.h"
#include "game/common/stages/stage_salary_list_master.h"
#include "game/ingame/ambience/in_game_ambience_sound_controller.h"
#include "tests/game/ingame/site_test.h"

namespace orvale {
namespace {

using Controller = Ref<BaseAnomalyController>;
using Inserts = std::vector<AnomalyInsertData>;

constexpr int CameraCount = 6;
constexpr int64_t ShiftMilliseconds = 600'000;

/// The most that the packet which ends a co-op shift can list.
constexpr int MostOccurrences = 40;

/// What the scene has written into a field of a component.
template <class Value, class Holder>
const Value& Written(const Ref<Holder>& holder, std::string_view key) {
    // Nothing here compares Value with the field's real type, so it must be named exactly, and the
    // key must be a field of Holder as declared, not of a derived class. The result refers into
    // the component itself and is valid only as long as that is.
    return *static_cast<const Value*>(FindField(FieldsOf<Holder>(), key)->locate(holder.Get()));
}

InGameMasterManager& Tables() {
    return InGameMasterManager::Instance();
}

class SiteRulesTest : public SiteTest {
protected:
    // Follows the scene data, so it changes with each Enter().
    static int64_t Group() { return Tables().InGameSceneData().groupId; }
    static StageListMaster::Rows Stages() {
        return MasterManager::Instance().StageListMaster().GetStageVariants(Group());
    }

    void ExpectSound(AudioKind kind, const std::string& key) {
        EXPECT_TRUE(Await(AudioManager::Instance()->GetAudioData(kind, AudioLoadType::Key, key))) << "no sound " << key;
    }

    // Only looks the address up in the catalogue; the asset is not loaded.
    static void ExpectFile(const std::string& address) {
        EXPECT_TRUE(Catalogue::Instance().Locate(address)) << address << " is missing";
    }

    static void ExpectText(int64_t id) {
        EXPECT_TRUE(LocalizationManager::Instance().HasText(TextId(id))) << "text " << id << " is missing";
    }

    // The asset is found by the name of the current stage, so each site needs one under that name
    // in every folder asked for here.
    template <class T>
    static Asset<T> Settings(std::string_view folder) {
        return Catalogue::Instance().Load<T>(fmt::format("{}/{}.asset", folder, Tables().StageName()));
    }

    void CheckCameras() {
        SCOPED_TRACE(fmt::format("CameraLocation/{}.asset", Tables().StageName()));
        const auto settings = Settings<SO_CameraLocation>(CameraLocationMaster::CameraLocationAddress);
        const auto& cameras = settings->cameraLocations;
        // An ASSERT, because the lines below index the list up to CameraCount.
        ASSERT_EQ(cameras.size(), CameraCount);
        EXPECT_EQ(std::ranges::count(cameras, true, &SO_CameraLocation::Data::isNormal), CameraCount - 1);
        EXPECT_TRUE(cameras[0].isNormal && cameras[0].isInitialActive) << "every shift begins at camera 1";
        for (int number = 1; number <= CameraCount; ++number) {
            // Rooms stand 100 units apart, so camera 3 belongs at (300, 0, -10). CheckPlaced()
            // expects the anomalies of room 3 at the same x.
            EXPECT_EQ(cameras[number - 1].position, Vector3(100 * number, 0, -10)) << "camera " << number;
            EXPECT_TRUE(cameras[number - 1].infraredEffectData) << "camera " << number;
            EXPECT_THAT(Tables().GetLocationName(number, false), testing::Not(testing::HasSubstr("Undefined")));
            ExpectFile(fmt::format("Assets/Texture/Home/StageInfo/{}_{}.png", Group(), number));
        }
    }

    void CheckRows() {
        const auto settings = Settings<SO_CameraLocation>(CameraLocationMaster::CameraLocationAddress);
        // Counts the rows marked with exactly this level. A stage at level 1 needs ten rows of its
        // own, however many level 0 has.
        std::map<int64_t, int> countByLevel;
        std::set<int64_t> ids;
        for (const StageAnomalyListEntry& row : Tables().StageAnomalyListMaster->GetAll()) {
            SCOPED_TRACE(fmt::format("stage_anomaly_list_{}.json, row {}", Group(), row.Id));
            ++countByLevel[row.DifficultyLevel];
            EXPECT_TRUE(ids.insert(row.AnomalyId).second) << row.AnomalyId << " is listed twice";
            EXPECT_TRUE(controllers->GetAnomalyController(static_cast<int>(row.AnomalyId))) << "not in the scene";
            EXPECT_TRUE(
                CameraLocationMaster::IsEnable(settings->cameraLocations.at(row.LocationId - 1), row.DifficultyLevel))
                << "its camera does not exist at its level";
            if (row.AnomalyDisplayType == static_cast<int>(AnomalyDisplayType::Thermography)) {
                EXPECT_EQ(row.DifficultyLevel, CoopLevel) << "only co-op has thermography";
            }
            ExpectFile(
                fmt::format("Assets/AddressableAssets/Texture/Home/AnomalyLibrary/{}/{}.png", Group(), row.AnomalyId));
        }

        const std::map<int64_t, int> least{{0, 24}, {1, 10}, {2, 6}, {CoopLevel, 8}};
        for (const StageListEntry& stage : Stages()) {
            // The index gives 0 for a level without rows, which then fails with the message below.
            // A stage at a level missing from the table of least counts throws instead.
            EXPECT_GE(countByLevel[stage.DifficultyLevel], least.at(stage.DifficultyLevel))
                << "stage_anomaly_list_" << Group() << ".json has too few rows at level " << stage.DifficultyLevel;
        }
    }

    void CheckPlaced(const Controller& anomaly) {
        SCOPED_TRACE(fmt::format("{}.tableau: {}", Tables().StageName(), anomaly->Owner()->name));
        // Two anomalies with one id fail here too, since the lookup can give only one of them. It
        // has to hold before the location and stage data are used below.
        ASSERT_EQ(controllers->GetAnomalyController(anomaly->AnomalyId()), anomaly) << "unlisted, or without a row";
        const auto touchable = Written<Ref<AnomalyObject>>(anomaly, "anomalyObject");
        // The part that takes the press must have a collider and sit directly under the anomaly's
        // own object.
        EXPECT_TRUE(touchable && touchable->Collider() && touchable->Owner()->Parent() == anomaly->Owner());
        EXPECT_EQ(anomaly->Owner()->WorldPosition().x, 100 * anomaly->LocationData().index) << "in another room";
        if (!Written<bool>(anomaly, "isEvent")) ExpectText(Written<int>(anomaly, "descriptionRawTextId"));

        const bool isListed = !Tables().StageAnomalyListMaster->GetAnomaliesByAnomalyId(anomaly->AnomalyId()).empty();
        // Exactly one of the two must be true: an anomaly is either found in the stage's list or
        // marked as left out of the selector.
        EXPECT_NE(isListed, Written<bool>(anomaly, "isSelectorExclusion"));
        if (anomaly->AnomalyType() == AnomalyType::Replacement) {
            EXPECT_EQ(anomaly->AnomalyStageData().anomalyDisplayType, AnomalyDisplayType::All);
        }
        if (const auto fault = anomaly.As<AnomalyCameraController>()) {
            EXPECT_FALSE(fault->IsActive(AnomalyCameraMalfunctionType::Disappeared)) << "could never be reported";
            CheckYieldsToItsRoom(anomaly);
        }
        for (const auto& sound : Written<std::vector<AnomalySoundData>>(anomaly, "anomalySoundDataList")) {
            ExpectSound(sound.audioData.kind, sound.audioData.accessKey);
        }
        for (const auto& sound :
             Written<std::vector<AnomalyExternalSoundData>>(anomaly, "anomalyExternalSoundDataList")) {
            ExpectSound(sound.audioData.kind, sound.audioData.accessKey);
        }
        CheckLinks(anomaly);
    }

    void CheckYieldsToItsRoom(const Controller& fault) const {
        for (const Controller& other : controllers->BoundControllers()) {
            if (other == fault || other->LocationData().index != fault->LocationData().index) continue;
            // Strictly greater, so equal priorities fail: beside a fault at 1, the others in the
            // room need 2 or more. Two camera faults can't share a room, since each would have to
            // be below the other.
            EXPECT_GT(other->AnomalyStageData().priority, fault->AnomalyStageData().priority)
                << "takes the reports meant for " << other->Owner()->name;
        }
    }

    void CheckLinks(const Controller& anomaly) const {
        for (const AnomalyInsertData& insert : InsertsOf(anomaly)) {
            const Controller followUp = controllers->GetAnomalyController(insert.anomalyId);
            ASSERT_TRUE(followUp) << "brings on " << insert.anomalyId << ", which is not placed";
            // A follow-up that takes its predecessor's place must be reported under the same id,
            // so that one report covers both.
            if (insert.isDestoryPrevAnomaly) EXPECT_EQ(followUp->ReportAnomalyId(), anomaly->ReportAnomalyId());
        }
        if (!anomaly->HasPairAnomaly()) return;

        const Controller partner = controllers->GetAnomalyController(anomaly->PairAnomalyId());
        // Checked before the lambda's results are needed, as bringsOn(partner) reads the partner's
        // fields.
        ASSERT_TRUE(partner && partner->PairAnomalyId() == anomaly->AnomalyId()) << "its pair is not mutual";
        // True if the anomaly lists its own partner as a follow-up set off by its occurrence. One
        // direction is enough: of a pair 5 and 6, either 5 brings on 6 or 6 brings on 5.
        const auto bringsOn = [](const Controller& first) {
            return std::ranges::any_of(InsertsOf(first), [&](const AnomalyInsertData& insert) {
                return insert.anomalyId == first->PairAnomalyId() && insert.type == AnomalyIgnitionType::Occurrence;
            });
        };
        EXPECT_TRUE(bringsOn(anomaly) || bringsOn(partner)) << "neither of the pair brings on the other";
    }

    static const Inserts& InsertsOf(const Controller& anomaly) {
        return Written<Inserts>(anomaly, "anomalyInsertDataList");
    }

    void CheckVariety() const {
        // A multiset, because "film" is asked for twice and each expected entry needs an element
        // of its own to match. A set would hold one and fail.
        std::multiset<std::string> kinds;
        for (const Controller& anomaly : controllers->BoundControllers()) {
            // A film is entered as such instead of by its type, so a film can't stand in for the
            // plain anomaly of that type. One anomaly may still supply several entries, such as
            // its type, its display and "time limit".
            kinds.emplace(anomaly.As<AnomalyMovieController>() ? "film" : EnumName(anomaly->AnomalyType()));
            kinds.emplace(EnumName(anomaly->AnomalyStageData().anomalyDisplayType));
            if (anomaly->HasPairAnomaly()) kinds.emplace("pair");
            if (!anomaly->HasPairAnomaly() && !InsertsOf(anomaly).empty()) kinds.emplace("chain");
            if (Written<int>(anomaly, "anomalyTimeLimitRealMilliseconds") > 0) kinds.emplace("time limit");
            if (anomaly->HasMultiAdditionalSettings<RoleDependentSettings>()) kinds.emplace("role");
        }
        EXPECT_THAT(kinds, testing::IsSupersetOf({"Disappearance", "Movement", "GrowthShrink", "Replacement", "Extra",
                                                  "OpenClose", "Intruder", "Orb", "CameraMalfunction", "film", "film",
                                                  "pair", "chain", "time limit", "Infrared", "Thermography", "role"}))
            << Tables().StageName() << ".tableau lacks a kind of anomaly";
    }

    static void CheckDecoys() {
        const auto decoys = Written<std::vector<NotPossibleAnomalyData>>(
            NotPossibleAnomalyControllerManager::Instance(), "anomalyDataList");
        EXPECT_FALSE(decoys.empty()) << Tables().StageName() << ".tableau has no decoys";
        for (const NotPossibleAnomalyData& decoy : decoys) {
            SCOPED_TRACE(fmt::format("{}.tableau: {}", Tables().StageName(), decoy._template->Owner()->name));
            // Either limit is enough to end a decoy: a time or a number of misses above 0.
            EXPECT_TRUE(Written<int>(decoy._template, "anomalyTimeLimitRealMilliseconds") > 0 ||
                        Written<int>(decoy._template, "anomalyMissedCount") > 0)
                << "would never leave";
            EXPECT_THAT(decoy.locationIds, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(CameraCount))));
        }
    }

    void CheckAmbience() {
        SCOPED_TRACE("the ambience of " + Tables().StageName());
        using Ambience = InGameAmbienceSoundController;
        const auto tone = Settings<SO_InGameAmbienceSoundBgm>(Ambience::InGameAmbienceSoundBgmAddress);
        ExpectSound(AudioKind::Bgm, tone->accessKey);
        // One volume for each camera.
        EXPECT_EQ(tone->volumes.size(), CameraCount);
        for (const LocationSoundData& sound : tone->locationSoundDatas) ExpectSound(AudioKind::Se, sound.accessKey);
        EXPECT_TRUE(Settings<SO_InGameAmbienceSoundSe>(Ambience::InGameAmbienceSoundSeAddress));

        const StageAmbienceSoundListMaster& passing = *Tables().StageAmbienceSoundListMaster;
        EXPECT_TRUE(passing.GetSeByLocationId(Ambience::CommonSeLocationId)) << "no row for all rooms";
        for (const StageAmbienceSoundListEntry& row : passing.CurrentDatas()) {
            SCOPED_TRACE(fmt::format("stage_ambience_sound_list.json, row {}", row.Id));
            // Strictly less, so a row may not name location 6, although there is a camera of that
            // number.
            EXPECT_LT(row.LocationId, CameraCount);
            ExpectSound(AudioKind::Se, row.SoundKey);
        }
    }

    static void CheckCycle() {
        const AnomalyCycleMaster& cycle = *Tables().AnomalyCycleMaster;
        // Category 0 is where the cycle begins, so there must be an entry for it.
        EXPECT_TRUE(cycle.CurrentDatas().contains(0)) << cycle.Address << " has no beginning";
        std::set<int64_t> drawn;
        for (const AnomalyCycleEntry& row : cycle.GetAll()) {
            // Each step must lead to a category that has an entry, or the cycle would break off
            // there. A row leading to 3 needs an entry for 3.
            EXPECT_TRUE(cycle.CurrentDatas().contains(row.NextCategory)) << cycle.Address << ", row " << row.Id;
            drawn.insert(row.NextCategory);
        }
        for (const StageAnomalyListEntry& row : Tables().StageAnomalyListMaster->CurrentDatas()) {
            // An anomaly whose category is not the next one of any row could not be drawn.
            EXPECT_TRUE(drawn.contains(row.CategoryId)) << cycle.Address << " never draws " << row.AnomalyId;
        }
    }

    /// With every pause at its shortest, and every anomaly that only comes with another.
    void CheckPace() const {
        auto occurrences = std::ranges::count_if(controllers->BoundControllers(), [](const Controller& anomaly) {
            // Anomalies that the selector leaves out but that have a report id of their own add to
            // the list. Those reported under another's id are not counted.
            return Written<bool>(anomaly, "isSelectorExclusion") && anomaly->ReportAnomalyId() == anomaly->AnomalyId();
        });
        // Not const, because SwitchingNext() moves the table itself forward. The count therefore
        // needs a table still at its first band, as after Enter().
        AnomalyTimeMaster& bands = *Tables().AnomalyTimeMaster;
        for (int64_t now = 0; now <= ShiftMilliseconds;) {
            while (bands.CurrentData() && bands.CurrentData()->SwitchingTime <= now) bands.SwitchingNext();
            // The loop still runs with now at exactly 600,000, so the last band has to reach
            // beyond the end of the shift.
            ASSERT_TRUE(bands.CurrentData()) << bands.Address << " ends before the shift does";
            // A pause of 0 would keep the time from advancing, and the loop would never end.
            ASSERT_GT(bands.CurrentData()->MinTime, 0) << bands.Address << ", row " << bands.CurrentData()->Id;
            now += bands.CurrentData()->MinTime;
            // The pause that runs past the end brings nothing. With pauses of 30,000 throughout,
            // the draws fall at 30,000 up to 600,000, which makes 20 and leaves room for 20
            // others.
            if (now <= ShiftMilliseconds) ++occurrences;
        }
        EXPECT_LE(occurrences, MostOccurrences) << bands.Address << " is too fast";
    }
};

TEST_F(SiteRulesTest, EverySiteIsWhole) {
    for (const int64_t groupId : Sites()) {
        Enter(groupId);
        CheckCameras();
        CheckRows();
        // Goes through the components in the scene, not the bound controllers, so that one which
        // was never bound is found as well.
        for (const Controller& anomaly : FindComponents<BaseAnomalyController>()) CheckPlaced(anomaly);
        CheckVariety();
        CheckDecoys();
        CheckAmbience();
    }
}

TEST_F(SiteRulesTest, EveryStageIsNamedPaidAndPaced) {
    Sites();
    // The rows are copied because Enter() begins a new run, which loads the tables again while the
    // loop is still going through them.
    for (const StageListEntry& stage : StageListMaster::Rows(MasterManager::Instance().StageListMaster().GetAll())) {
        SCOPED_TRACE(fmt::format("stage_list.json, row {}", stage.Id));
        Enter(stage.GroupId, stage.DifficultyLevel);
        // The id in the table must be the one the shift builds from group and level, such as
        // 10000110 for group 100001 at level 10.
        EXPECT_EQ(stage.StageId, Tables().InGameSceneData().StageId());
        EXPECT_GT(stage.Power, 0);
        ExpectText(stage.NameId);
        ExpectText(stage.DescriptionId);

        const auto salaries = std::make_shared<StageSalaryListMaster>("Assets/Master/stage_salary_list.json");
        Await(salaries->LoadMasterAsync());
        EXPECT_TRUE(salaries->GetSalaryByStageId(stage.StageId)) << salaries->Address << " lacks it";
        CheckCycle();
        // Comes last, since it uses up the time bands of this run.
        CheckPace();
    }
}

}  // namespace
}  // namespace orvale
