/*
 * Evaluates eases and curves directly, then plays clips and tweens over counted frames and reads
 * what they left on scene objects. The fixture spawns a root "Hall" that carries the Animator and
 * a child "Lamp" that carries the keyed component. Tests that need exact values choose frame
 * lengths which put the clip at simple fractions, so each expected number can be worked out from
 * its keys.
 */
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/assets/catalogue.h"
#include "engine/time/time.h"
#include "tests/support/engine_test.h"

namespace orvale {

// Gives clips a blendable field and an asset field to key, and counts the change notices it
// receives.
class KeyedLamp : public Component {
public:
    Color color = Color::White;
    Asset<TextAsset> label;
    int changes = 0;

private:
    void OnFieldsChanged() override { ++changes; }

    // Clips reach these fields by name, as in "KeyedLamp.color.a"; the counter is not among them.
    ORVALE_FIELDS(KeyedLamp, Component, color, label)
};

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationTest : public EngineTest {
protected:
    // The spawned JSON names this component, so it has to be registered first.
    AnimationTest() { ComponentRegistry::Add<KeyedLamp>(); }

    // The controller text goes in as raw JSON, hence the doubled braces around it for fmt. Lamp
    // starts at z 7 so that a test can see whether keys for x and y alone leave z as it was.
    Ref<Animator> SpawnAnimator(std::string_view controller) {
        return Spawn(fmt::format(R"({{"name": "Hall", "components": {{"Animator": {{"controller": {}}}}}, "children": [
            {{"name": "Lamp", "position": [0, 0, 7], "components": {{"KeyedLamp": {{}}}}}}]}})",
                                 controller))
            ->GetComponent<Animator>();
    }
};

TEST(Ease, EveryShapeJoinsItsEnds) {
    for (const auto& [ease, name] : Enumerators<Ease>()) {
        if (ease == Ease::Step) continue;
        // Samples lie just inside the ends, so a shape that is right only at exactly 0 and 1
        // fails. The tolerance allows an average slope of 20 over that first stretch.
        EXPECT_NEAR(Eased(ease, 1e-4f), 0, 2e-3) << name;
        EXPECT_NEAR(Eased(ease, 1 - 1e-4f), 1, 2e-3) << name;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack passes its target on the way: at 0.58 it is a tenth beyond 1.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.765625f, 1e-5);
    EXPECT_FLOAT_EQ(Punch(0.25f, 4, 1), 1);
    EXPECT_FLOAT_EQ(Punch(0.5f, 4, 1), -0.75f);
    EXPECT_EQ(Punch(1, 4, 1), 0);
}

TEST(Curve, BlendsBetweenKeysAndIsLevelBeyondThem) {
    const auto curve = DataNode::Parse(R"([[1, 10], [3, 20], [4, 0, "InQuad"]])", "curve").As<Curve>();
    // An ease on a key shapes the stretch leading to it: at 3.5 InQuad gives 0.25, and 20 + 0.25 *
    // (0 - 20) = 15.
    for (const auto [time, value] : {std::pair{0.f, 10.f}, {2, 15}, {3.5f, 15}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // An ease name alone stands for a curve from 0 to 1.
    EXPECT_FLOAT_EQ(DataNode::Parse(R"("InQuad")", "curve").As<Curve>().Evaluate(0.5f), 0.25f);
}

TEST_F(AnimationTest, AClipKeysTransformsFieldsAssetsAndTheActiveFlag) {
    WriteContent("on.txt", "on");
    WriteContent("Open.anim", R"({"tracks": {
        "Lamp:position": [[0, [0, 0]], [1, [10, 20]]],
        "rotation.z": [[0, 0], [1, 80, "InQuad"]],
        "Lamp:KeyedLamp.color.a": [[0, 1], [1, 0]],
        "Lamp:KeyedLamp.label": [[0, null], [0.4, "on.txt"]],
        "Lamp:active": [[0, true], [1, false]]}})");
    const auto animator = SpawnAnimator(R"({"states": {"Open": "Open.anim"}})");
    const auto lamp = animator->GetComponentInChildren<KeyedLamp>();

    animator->Play("Open");
    // Two quarter seconds reach the middle of the clip. InQuad turns 80 degrees into 20, while the
    // label, which cannot blend, has held its new asset since 0.4.
    Step(2, 0.25f);
    EXPECT_EQ(lamp->Owner()->transform.position, Vector3(5, 10, 7));
    EXPECT_EQ(animator->Owner()->transform.rotation.z, 20);
    EXPECT_EQ(lamp->color, Color::White.WithAlpha(0.5f));
    EXPECT_EQ(lamp->label->text, "on");
    EXPECT_TRUE(lamp->Owner()->IsActiveSelf());

    Step(2, 0.25f);
    EXPECT_FALSE(lamp->Owner()->IsActiveSelf());
    EXPECT_EQ(animator->NormalizedTime(), 1);
    // A clip that has ended must stop writing, or it would fight whatever sets the fields next.
    const int changes = lamp->changes;
    Step(3);
    EXPECT_EQ(lamp->changes, changes);
}

TEST_F(AnimationTest, TheDefaultStateLoopsAndRestartsWhenShownAgain) {
    const auto animator = SpawnAnimator(
        R"({"defaultState": "Sway", "states": {"Sway": {"loop": true, "tracks": {"position.x": [[0, 0], [1, 8]]}}}})");
    const auto hall = animator->Owner();
    // After 1.25 seconds the loop is 0.25 into its second pass, so x is 8 * 0.25 = 2.
    Step(5, 0.25f);
    EXPECT_EQ(hall->transform.position.x, 2);
    hall->SetActive(false);
    Step(1, 0.25f);
    EXPECT_EQ(hall->transform.position.x, 2);
    hall->SetActive(true);
    // A restart gives 8 * 0.125 = 1; carrying on from where it was hidden would give 3.
    Step(1, 0.125f);
    EXPECT_EQ(hall->transform.position.x, 1);
}

TEST_F(AnimationTest, ABadClipIsAnErrorThatNamesTheFile) {
    // Among the faults are an unknown component, an axis that scale lacks, keys out of time order,
    // one number for a whole vector and an empty key list.
    for (const char* track : {R"("Nothing.x": [[0, 1]])", R"("KeyedLamp.glow": [[0, 1]])", R"("scale.w": [[0, 1]])",
                              R"("scale.x": [[1, 1], [0, 1]])", R"("scale": [[0, 1]])", R"("active": [])",
                              R"("active": [[0, 3]])", R"("KeyedLamp.label": [[0, "absent.txt"]])"}) {
        WriteContent("Bad.anim", fmt::format(R"({{"tracks": {{{}}}}})", track));
        EXPECT_THAT([] { Catalogue::Instance().Load<AnimationClip>("Bad.anim"); },
                    ThrowsMessage<DataError>(HasSubstr("Bad.anim")))
            << track;
    }

    // A missing object shows only when the clip plays on a scene, so it is logged, and once rather
    // than on each frame.
    SpawnAnimator(R"({"defaultState": "A", "states": {"A": {"tracks": {"Door:scale.x": [[0, 0], [1, 1]]}}}})");
    Step(3);
    EXPECT_EQ(log.Count("no such descendant"), 1);
}

TEST_F(AnimationTest, ATweenWaitsLoopsAndLandsOnItsEnd) {
    const auto owner = SceneObject::Create("Owner");
    std::vector<float> values;
    Time::SetScale(2);
    const Task<> tween =
        Tween(owner, 2.f, 6.f, {.seconds = 0.5f, .delay = 0.5f, .loops = 2, .isYoyo = true, .isUnscaled = true},
              [&](float value) { values.push_back(value); });
    // The start value is already written during the delay. The quarter seconds after it then give
    // 4 and 6, and the yoyo's second loop returns through 4 to 2. Following the time scale of 2
    // would halve all this.
    Step(6, 0.25f);
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-4f), {2, 2, 4, 6, 4, 2}));
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(AnimationTest, ATweenEndsWithItsOwnerItsTokenOrAStop) {
    const auto doomed = SceneObject::Create("Doomed"), stopped = SceneObject::Create("Stopped");
    const CancellationSource source;
    int writes = 0;
    const auto count = [&](float) { ++writes; };
    const std::vector tweens{Tween(doomed, {.seconds = 9}, count), Tween(stopped, {.seconds = 9}, count),
                             Tween(SceneObject::Create("Kept"), {.seconds = 9, .token = source.Token()}, count)};
    doomed->Destroy();
    Step();
    StopTweens(stopped.Get());
    source.Cancel();
    // Reset after all three endings, so that only a write by a tween that should be over is
    // counted.
    writes = 0;
    Step();
    EXPECT_EQ(writes, 0);
    for (const Task<>& tween : tweens) EXPECT_THROW(tween.Result(), TaskCancelled);
}

}  // namespace
}  // namespace orvale
