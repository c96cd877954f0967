/*
 * Feeds presses, moves and releases to a ClickEventManager and checks how it tells taps, holds and
 * swipes apart. Place swaps in a fresh manager and registers callbacks for the left button that
 * append v for a press and ^ for a release to heard, so that text shows which edges got through.
 * Time passes in frames, and some of the queries are used up by being asked, which makes the order
 * of the expectations matter.
 */
#include "framework/core/input/click_event_manager.h"

#include "engine/render/camera.h"
#include "framework/core/components.h"
#include "framework/core/input/gui_helper.h"
#include "framework/core/input/main_camera_source.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using Direction = SwipeDirection;
constexpr auto Left = PointerButton::Left;
constexpr auto Right = PointerButton::Right;
const Vector2 Middle{960, 540};

struct OwnCamera : Component, MainCameraSource {
    Ref<Camera> MainCamera() const override { return GetComponent<Camera>(); }
};

struct ClickEventManagerTest : EngineTest {
    ClickEventManagerTest() { Place("{}"); }

    void Place(std::string_view fields) {
        RegisterCoreComponents();
        if (clicks) clicks->Owner()->Destroy();
        // Gives the destruction a frame to take effect before the next manager is spawned and
        // Instance is asked for it.
        Step();
        Spawn(fmt::format(R"({{"components": {{"ClickEventManager": {}}}}})", fields));
        clicks = ClickEventManager::Instance();
        clicks->Setup();
        clicks->RegisterClickStartCallback(Left, clicks, [this](Vector2) { heard += "v"; });
        clicks->RegisterClickEndCallback(Left, clicks, [this](Vector2) { heard += "^"; });
    }

    /// In how many of the frames the condition held.
    int CountFrames(float seconds, const std::function<bool()>& condition) {
        int count = 0;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            Step();
            // Asks exactly once per frame, since a query that answers true only once would be used
            // up by a second call.
            count += condition();
        }
        return count;
    }

    Ref<ClickEventManager> clicks;
    std::string heard;
};

TEST_F(ClickEventManagerTest, HoldCompletesOnceAfterDetectionAndTargetWhereverThePointerGoes) {
    Spawn(R"({"position": [1, 0, -10], "components": {"Camera": {}}})")->AddComponent<OwnCamera>();
    Press({1160, 640});
    EXPECT_TRUE(clicks->IsHolding(Left));
    EXPECT_EQ(clicks->GetHoldProgress(), 0);
    // The press is 200 pixels right of and 100 above the middle, which makes 2 and 1 units at 100
    // pixels per unit; with the camera at x = 1 that gives (3, 1, 0).
    EXPECT_LT(glm::distance(clicks->GetHoldStartWorldPosition(), Vector3(3, 1, 0)), 1e-4f);

    const auto completes = [&] { return clicks->IsHoldCompletedOnce(Left); };
    EXPECT_EQ(CountFrames(0.4f, completes), 0);
    // Once the hold is running, leaving the detection area does not end it.
    MoveTo({100, 100});
    EXPECT_FALSE(clicks->IsCurrentMouseInHoldDetectionArea());
    EXPECT_EQ(CountFrames(0.2f, completes), 1);
    EXPECT_EQ(CountFrames(1, completes), 0);
    // The button has been down for about 1.6 seconds, but the hold time stops at the target of
    // 500.
    EXPECT_EQ(clicks->GetCurrentHoldTimeMilliseconds(), 500);
    EXPECT_FALSE(clicks->IsHoldCompletedAndReleased(Left));

    Release();
    EXPECT_TRUE(clicks->IsHoldCompletedAndReleased(Left));
    EXPECT_FALSE(clicks->IsHoldCompletedAndReleased(Left));
    EXPECT_TRUE(clicks->IsIdle());
    EXPECT_EQ(heard, "v^");
}

TEST_F(ClickEventManagerTest, ThresholdsFireOncePerHoldAndNeverBeyondTheTarget) {
    for (int hold = 0; hold < 2; ++hold) {
        Press(Middle);
        const auto passes = [&] {
            EXPECT_FALSE(clicks->IsHoldTimeThresholdOnce(0.51f));
            // The single | asks both thresholds in each frame, where || could skip the second. The
            // float is in seconds and the int64_t in milliseconds. CountFrames sees the result as
            // a bool, so the 2 expected below means two separate frames.
            return clicks->IsHoldTimeThresholdOnce(0.2f) | clicks->IsHoldTimeThresholdOnce(int64_t{400}) << 1;
        };
        EXPECT_EQ(CountFrames(1, passes), 2);
        Release();
    }
}

TEST_F(ClickEventManagerTest, SwipesFallIntoEightSectors) {
    // A sector spans 45 degrees, 22.5 to either side of its middle: 60 * tan(22.5°) is about 24.9,
    // so a rise of 24 is still Right and 26 already Right and Up. A movement of 50 is too short to
    // count.
    const std::pair<Vector2, Direction> cases[] = {
        {{60, 24}, Direction::Right},  {{60, 26}, Direction::Right | Direction::Up},
        {{0, 60}, Direction::Up},      {{-60, 60}, Direction::Left | Direction::Up},
        {{-60, -1}, Direction::Left},  {{-60, -60}, Direction::Left | Direction::Down},
        {{1, -60}, Direction::Down},   {{60, -26}, Direction::Right | Direction::Down},
        {{60, -24}, Direction::Right}, {{50, 0}, Direction::None},
    };
    for (const auto& [movement, direction] : cases) {
        Press(Middle);
        MoveTo(Middle + movement);
        Release();
        EXPECT_EQ(clicks->GetSwipeDirection(), direction) << movement.x << ", " << movement.y;
    }
}

TEST_F(ClickEventManagerTest, SwipeNeverHoldsAndIsConsumedOnceAfterItsRelease) {
    Press(Middle);
    MoveTo(Middle + Vector2(60, 60));
    EXPECT_EQ(CountFrames(1, [&] { return clicks->IsHolding() || clicks->IsSwipeCompletedAndReleased(); }), 0);
    Release();

    EXPECT_TRUE(clicks->IsSwipeDirection({Direction::Right}));
    // Right alone matched as a part of Right and Up, but Right and Down would have to match whole.
    // None matches nothing here, although its empty set of flags is contained in any other.
    EXPECT_FALSE(clicks->IsSwipeDirection({Direction::None, Direction::Right | Direction::Down}));
    EXPECT_EQ(clicks->GetInvertedSwipeDirection(), Direction::Left | Direction::Down);
    // Inverts x alone, which turns Right and Up into Left and Up.
    EXPECT_EQ(clicks->GetSwipeDirection(true, false), Direction::Left | Direction::Up);
    EXPECT_TRUE(clicks->IsSwipeCompletedAndReleased());
    EXPECT_FALSE(clicks->IsSwipeCompletedAndReleased());
}

TEST_F(ClickEventManagerTest, EachLockStopsItsOwnGesture) {
    clicks->SetTapLock("test", true);
    Click(Middle);
    Press(Middle);
    RunFor(1);
    Release();
    // The tap lock holds back the release of the quick click but not that of the long hold; both
    // presses are heard.
    EXPECT_EQ(std::exchange(heard, ""), "vv^");

    clicks->ResetClickLock(ClickEventType::Tap);
    clicks->SetClickLock("report", true, ClickEventType::Swipe | ClickEventType::Hold);
    Press(Middle);
    EXPECT_EQ(CountFrames(1, [&] { return clicks->IsHoldCompletedOnce(Left); }), 0);
    EXPECT_FALSE(clicks->IsHolding());
    Release();
    Press(Middle);
    MoveTo({0, 0});
    EXPECT_FALSE(clicks->IsHolding() || clicks->IsSwipeDetected());

    EXPECT_EQ(heard, "v^v");
    EXPECT_EQ(log.Count("ResetTapLock: test"), 1);
    EXPECT_EQ(log.Count("isClickLock: report -> True, type: Swipe, Hold"), 1);
}

TEST_F(ClickEventManagerTest, ASecondButtonStartsNothingButItsReleaseEndsTheHold) {
    Press(Middle);
    Send(ButtonChanged{Right, true});
    EXPECT_TRUE(clicks->IsHolding(Left));
    Send(ButtonChanged{Right, false});
    // The left button is still down, yet the release of the other one ends its hold.
    EXPECT_FALSE(clicks->IsHolding());
}

TEST_F(ClickEventManagerTest, DebugTagHidesEdgesButLetsAHoldGoOn) {
    Press(Middle);
    clicks->SetDebugInvalidClickEvent(true);
    Release();
    RunFor(1);
    // The release went unnoticed, so the hold runs on to its target as if the button were still
    // down.
    EXPECT_TRUE(clicks->IsHoldCompleted(Left));
    EXPECT_EQ(heard, "v");
}

TEST_F(ClickEventManagerTest, LimitAreaIsScaledWithItsReferenceFrame) {
    Place(R"({"isEnableLimit": true, "limitSize": [100, 50], "referenceResolution": [540, 540]})");
    // (100, 50) lies on the border and counts as inside, while one pixel more on either axis does
    // not. Releases are heard outside too, hence one v and three ^.
    for (const Vector2& offset : {Vector2(100, 50), Vector2(-101, 0), Vector2(0, 51)}) Click(Middle + offset);
    EXPECT_EQ(heard, "v^^^");
}

TEST_F(ClickEventManagerTest, APressOnTheUiStartsNoHoldButItsReleaseIsHeard) {
    const auto hud = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Button", "components": {"RectTransform": {"size": [200, 100]}, "Image": {}}}]})");
    Press(Middle);
    EXPECT_TRUE(GUIHelper::IsPointerOverUIObject(hud));
    EXPECT_FALSE(clicks->IsHolding());
    Release();

    // The button reaches 50 above the middle, half its height of 100, so 60 is off it, and the
    // bare canvas there does not hold back the press.
    Press(Middle + Vector2(0, 60));
    EXPECT_FALSE(GUIHelper::IsPointerOverUIObject(hud));
    EXPECT_TRUE(clicks->IsHolding(Left));
    EXPECT_EQ(heard, "^v");
}

}  // namespace
}  // namespace orvale
