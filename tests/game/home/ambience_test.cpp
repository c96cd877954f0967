#include "game/home/ambience/mysterious_movement_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

using enum SimpleCRTController::DisplayMode;
constexpr auto Channel = MysteriousMovementChannel::Monitor1;

class HomeAmbienceTest : public GameTest {
protected:
    HomeAmbienceTest() {
        room = Spawn(R"({"components": {
            "MysteriousMovementManager": {"commonControllers": [".", null], "staticCommonControllers": [".", "Never"],
                                          "monitors": {"Monitor1": "."}},
            "MysteriousMovementCommonController": {"probability": 100, "intervalSeconds": 2, "elements": [null, "Moth"]},
            "MysteriousMovementStaticCommonController": {"probability": 100, "elements": ["."]},
            "MysteriousMovementStaticCommonElement": {"datas": [{"target": "Stain", "isActive": true}, {}]},
            "MysteriousMovementMonitorController": {"probability": 100, "stageElements": {"Stage1": ["Face"], "Stage2": ["Eyes"]}}
        }, "children": [
            {"name": "Stain", "active": false},
            {"name": "Never", "components": {
                "MysteriousMovementStaticCommonController": {"probability": 0, "elements": ["."]},
                "MysteriousMovementStaticCommonElement": {"datas": [{"target": "Stain", "isActive": false}]}}},
            {"name": "Moth", "active": false, "components": {"MysteriousMovementCommonElement": {"stateName": "Fly"},
                "Animator": {"controller": {"states": {"Fly": {"length": 1}}}}}},
            {"name": "Face", "active": false, "components": {"Image": {}, "SimpleCRTController": {},
                "MysteriousMovementMonitorElement": {"displayModes": 3, "crtController": "."}}},
            {"name": "Eyes", "active": false, "components": {
                "MysteriousMovementMonitorElement": {"spriteIndex": 1, "displayModes": 2}}}]})");
        manager = MysteriousMovementManager::Instance();
        Await(manager->InitializeAsync(0));
    }

    bool Shows(std::string_view name) const { return room->Find(name)->IsActiveSelf(); }

    bool ShowsAt(int picture, SimpleCRTController::DisplayMode mode, std::string_view name) const {
        manager->NotifyDisplayChanged(Channel, picture, mode);
        return Shows(name);
    }

    bool ShowsMothAfter(float seconds) {
        for (float passed = 0; passed < seconds; passed += FrameSeconds) {
            manager->UpdateAsync(FrameSeconds).Forget();
            Step();
        }
        return Shows("Moth");
    }

    Ref<SceneObject> room;
    Ref<MysteriousMovementManager> manager;
};

TEST_F(HomeAmbienceTest, AnArrangementIsMadeOnlyOnAHit) {
    EXPECT_TRUE(Shows("Stain"));
}

TEST_F(HomeAmbienceTest, TheIntervalDoesNotRunWhileSomethingMoves) {
    EXPECT_FALSE(ShowsMothAfter(1.8f));
    EXPECT_TRUE(ShowsMothAfter(0.6f));
    EXPECT_FALSE(ShowsMothAfter(2.2f));
    EXPECT_TRUE(ShowsMothAfter(0.9f));
}

TEST_F(HomeAmbienceTest, AHauntingFollowsTheLookOfItsPictureAndEndsWithThePictureOrTheSite) {
    manager->NotifyStageChanged(Channel, 100001);
    EXPECT_TRUE(ShowsAt(0, Normal, "Face"));
    EXPECT_TRUE(ShowsAt(0, NightVision, "Face"));
    EXPECT_EQ(room->Find("Face")->GetComponent<SimpleCRTController>()->displayMode, NightVision);
    EXPECT_FALSE(ShowsAt(1, Normal, "Face"));

    EXPECT_TRUE(ShowsAt(0, Normal, "Face"));
    manager->NotifyStageChanged(Channel, 100001);
    EXPECT_FALSE(ShowsAt(0, NightVision, "Face"));
    manager->NotifyStageChanged(Channel, -1);
    EXPECT_FALSE(ShowsAt(0, Normal, "Face"));
}

TEST_F(HomeAmbienceTest, OnlyWhatTheLastSecondLookCouldShowIsDrawn) {
    manager->NotifyStageChanged(Channel, 100002);
    EXPECT_FALSE(ShowsAt(0, Normal, "Eyes"));
    EXPECT_FALSE(ShowsAt(1, Normal, "Eyes"));
    EXPECT_TRUE(ShowsAt(1, NightVision, "Eyes"));

    EXPECT_FALSE(ShowsAt(1, Thermo, "Eyes"));
    EXPECT_FALSE(ShowsAt(0, Normal, "Eyes"));
    EXPECT_FALSE(ShowsAt(1, NightVision, "Eyes"));
}

}  // namespace
}  // namespace orvale
