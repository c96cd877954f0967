/*
 * Plays the Open and Close states of a spawned door through an AnimationManager and checks its
 * pose, the manager's state and the order of callbacks. The begin and end actions append to one
 * shared list of events, so its texts show which play began or ended, and after which other one.
 * Nine frames cover the 0.3 seconds of Open, and the frame counts in the tests rest on that.
 */
#include "framework/core/animation/animation_manager.h"

#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

class AnimationManagerTest : public EngineTest {
protected:
    // The text is captured by copy because the manager calls the action after Note has returned. A
    // play that replaced another gets that one as previous, while current is read unchecked and
    // must not be null.
    AnimationAction Note(std::string what) {
        return [this, what](AnimationObjectPtr previous, AnimationObjectPtr current) {
            events.push_back(what + " " + current->stateName + (previous ? " after " + previous->stateName : ""));
        };
    }

    AnimationObjectPtr Start(std::string state, bool isLoop = false) {
        return manager->AddAnimationObject(door, state, nullptr, isLoop, Note("begin"), Note("end"));
    }

    float X() const { return door->transform.position.x; }

    Ref<SceneObject> door = Spawn(R"({"name": "Door", "components": {"Animator": {"controller": {"states": {
        "Open": {"tracks": {"position.x": [[0, 10], [0.3, 40]]}},
        "Close": {"tracks": {"position.x": [[0, 40], [1, 10]]}}}}}}})");
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the events its actions write to still exist.
    std::optional<AnimationManager> manager{std::in_place};
};

TEST_F(AnimationManagerTest, APlayPosesAtOnceAndEndsWithItsClip) {
    const auto play = Start("Open");
    EXPECT_EQ(play->key, fmt::format("{}_Open_False", door->InstanceId()));
    EXPECT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(manager->GetAnimationTime(play), 0.3f);
    Step(9);
    EXPECT_EQ(manager->AnimationState(), AnimationState::StartAfter);
    EXPECT_EQ(X(), 40);
    // Nine frames reach the last key, but the play ends only in the frame after.
    Step();
    EXPECT_EQ(manager->AnimationState(), AnimationState::EndAfter);
    EXPECT_THAT(events, ElementsAre("begin Open", "end Open"));
    EXPECT_FALSE(manager->SafeGetAnimationObject(door, "Open", false));
}

TEST_F(AnimationManagerTest, ANewPlayCancelsTheLast) {
    Start("Open", true);
    Start("Close");
    Step();
    EXPECT_THAT(events, ElementsAre("begin Open", "begin Close after Open", "end Open"));
    RunFor(1.1f);
    EXPECT_EQ(events.back(), "end Close after Open");
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimationManagerTest, APlayThatANewerOneReplacedLeavesItTheEntryAndTheState) {
    Start("Close");
    // Both plays share one key, so the end of the older must not remove the newer entry or set
    // EndAfter.
    const auto newer = Start("Close");
    Step();
    EXPECT_THAT(events, ElementsAre("begin Close", "begin Close after Close", "end Close"));
    EXPECT_EQ(manager->SafeGetAnimationObject(door, "Close", false), newer);
    EXPECT_EQ(manager->AnimationState(), AnimationState::StartAfter);
    RunFor(1.1f);
    EXPECT_EQ(events.back(), "end Close after Close");
    EXPECT_EQ(manager->AnimationState(), AnimationState::EndAfter);
    EXPECT_FALSE(manager->SafeGetAnimationObject(door, "Close", false));
}

TEST_F(AnimationManagerTest, AStateTheAnimatorLacksEndsThePlayAtOnceAndIsNamed) {
    for (const bool isLoop : {false, true}) {
        Start("Shut", isLoop);
        EXPECT_EQ(manager->AnimationState(), AnimationState::EndAfter);
        EXPECT_FALSE(manager->SafeGetAnimationObject(door, "Shut", isLoop));
    }
    Step(3);
    EXPECT_THAT(events, ElementsAre("begin Shut", "end Shut", "begin Shut", "end Shut"));
    EXPECT_EQ(log.Count("The animator of Door has no state \"Shut\"."), 2);
}

TEST_F(AnimationManagerTest, ALoopWaitsForItsObjectAndRepeatsUntilStopped) {
    door->SetActive(false);
    const auto play = Start("Open", true);
    Step(20);
    door->SetActive(true);
    // Three rounds of nine frames and three more leave the clip a third of the way, at 10 + 30 / 3
    // = 20. Had the 20 inactive frames counted, it would stand near 26.7.
    Step(9 * 3 + 3);
    EXPECT_NEAR(X(), 20, 1e-3);
    manager->StopLoopAnimation(play);
    Step(2);
    EXPECT_THAT(events, ElementsAre("begin Open", "end Open"));
}

TEST_F(AnimationManagerTest, PosesAndPreloadsHoldStill) {
    // The last argument is a fraction of the clip: halfway from 10 to 40 is 25.
    manager->ApplyAnimationProperties(door, "Open", nullptr, 0.5f);
    Step(3);
    EXPECT_FLOAT_EQ(X(), 25);
    // A preload takes the first pose of Close, 40, but neither moves on nor runs its begin action
    // before it is activated.
    const auto play = manager->PreloadAddAnimationObject(door, "Close", nullptr, false, Note("begin"));
    Step(3);
    EXPECT_EQ(X(), 40);
    EXPECT_TRUE(events.empty());
    manager->ActivatePreloadedAnimation(play);
    RunFor(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(AnimationManagerTest, TheAfterActionOutlivesTheObjectButNotTheManager) {
    Start("Close");
    // Destroying the first manager drops the end of Close for good, whereas destroying the door
    // below still brings the end of the looping Open.
    manager.emplace();
    Start("Open", true);
    RunFor(1);
    door->Destroy();
    Step(2);
    EXPECT_THAT(events, ElementsAre("begin Close", "begin Open", "end Open"));
}

}  // namespace
}  // namespace orvale
