/*
 * Runs the camera components in a small scene and compares their results with hand-worked numbers.
 * The fixture spawns a main camera that carries its own manager and shake, and the tests then
 * reach other cameras through tags. Time passes only in explicit steps, so a shake can be sampled
 * frame by frame. The shake computes an offset, and a separate update call applies it to the
 * camera.
 */
#include <numbers>

#include "framework/media/camera/camera_manager.h"
#include "framework/media/camera/camera_shake.h"
#include "framework/media/camera/scene_object_position_fitter.h"
#include "framework/media/components.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

class MediaCameraTest : public EngineTest {
protected:
    MediaCameraTest() {
        RegisterMediaComponents();
        // 100.1 and 0.3 have no exact float form, so adding an offset and subtracting it again
        // could leave a rounding error that the exact comparisons below would catch.
        eye = Spawn(R"({"name": "Eye", "tag": "MainCamera", "position": [100.1, 0.3, -10],
            "components": {"CameraManager": {"mainCamera": "."}, "Camera": {}, "CameraShake": {}}})");
        cameras = CameraManager::Instance();
        shake = cameras->GetCameraComponent<CameraShake>("Main");
    }

    Ref<Camera> SpawnCamera(std::string_view tag, int stackIndex) {
        const auto object = Spawn(fmt::format(R"({{"name": "Other", "tag": "{}", "components": {{"Camera": {{}},
            "CameraShake": {{}}, "CameraRegister": {{"isAddStack": true, "stackIndex": {}}}}}}})",
                                              tag, stackIndex));
        Step();
        return object->GetComponent<Camera>();
    }

    Ref<SceneObject> eye;
    Ref<CameraManager> cameras;
    Ref<CameraShake> shake;
};

TEST_F(MediaCameraTest, CamerasAreFoundByShortTagsAndStackedWhileTheyLive) {
    // The declarators run left to right: -3 is reported and leaves [ui], 5 lies past the end and
    // gives [ui, map], and 1 puts fog between them.
    const auto ui = SpawnCamera("UICamera", -3), map = SpawnCamera("MapCamera", 5), fog = SpawnCamera("FogCamera", 1);
    EXPECT_EQ(log.Count("無効なスタックインデックスです: -3"), 1);
    EXPECT_THAT(cameras->GetCamera("Main")->stack, ElementsAre(ui, fog, map));
    EXPECT_EQ(cameras->GetCamera("UI"), ui);
    EXPECT_EQ(cameras->GetCameraComponent<CameraShake>("UI"), ui->GetComponent<CameraShake>());

    // Map is already stacked, so this moves it to the front instead of adding it twice. Once ui is
    // destroyed, [map, ui, fog] shrinks to [map, fog].
    cameras->AddStack("Map", 0);
    ui->Owner()->Destroy();
    Step();
    EXPECT_THAT(cameras->MainCamera()->stack, ElementsAre(map, fog));
    cameras->RemoveStack("UI");
    // This text is also the beginning of the one for UICamera, so counts of 2 and 1 fit one
    // message for each spelling of the tag.
    EXPECT_EQ(log.Count("カメラが見つかりません: UI"), 2);
    EXPECT_EQ(log.Count("カメラが見つかりません: UICamera"), 1);
    cameras->RemoveCameraComponent<CameraShake>("Fog");
    EXPECT_FALSE(cameras->GetCameraComponent<CameraShake>("Fog"));
}

TEST_F(MediaCameraTest, AScreenNarrowerThanTheDesignKeepsItsWidthInSight) {
    const auto fitted = [&](std::string_view components) {
        const auto object = Spawn(fmt::format(R"({{"name": "Fitted", "components": {{{}}}}})", components));
        Step();
        return object->GetComponent<Camera>();
    };
    // The numbers fit a 1920 by 1080 screen at 100 pixels per unit: 5.4 * 2560 / 1920 = 7.2.
    // Below, a taller design needs no widening, and 1440 / 200 gives 7.2 directly.
    EXPECT_FLOAT_EQ(
        fitted(R"("Camera": {}, "CameraOrthographicSizeController": {"baseWidth": 2560})")->orthographicSize, 7.2f);
    EXPECT_FLOAT_EQ(
        fitted(R"("Camera": {}, "CameraOrthographicSizeController": {"baseHeight": 1440})")->orthographicSize, 7.2f);
    // The angle itself does not scale, its tangent does: 2 * atan(tan(30°) * 4 / 3) is about 75.2
    // degrees.
    EXPECT_NEAR(fitted(R"("Camera": {"orthographic": false}, "CameraPerspectiveFOVController": {"baseWidth": 2560})")
                    ->fieldOfView,
                75.2, 0.05);
}

TEST_F(MediaCameraTest, AStageIsLiftedToItsAnchor) {
    const auto canvas = Spawn(R"({"name": "Canvas", "components": {"Canvas": {},
        "SceneObjectPositionFitter": {"stageOffsetAnker": "Anchor", "stageRoot": "Stage"}}, "children": [
        {"name": "Anchor", "components": {"RectTransform": {"position": [0, 200]}}}, {"name": "Stage"}]})");
    canvas->GetComponent<SceneObjectPositionFitter>()->Initialize();
    // The anchor's 200 count as 2 world units, on top of the eye's own height of 0.3.
    EXPECT_NEAR(canvas->Find("Stage")->transform.position.y, 2.3, 1e-4);
}

TEST_F(MediaCameraTest, EveryShakeMovesTheCameraAndPutsItBackExactly) {
    const Vector3 home = eye->transform.position;
    shake->SetIsUpdate(true);
    for (const auto& [type, name] : Enumerators<CameraShakeType>()) {
        float furthest = 0;
        for (const Task<> task = shake->ShakeAsync(type, 0.5f, {0.2f, 0.3f, 0.1f}); !task.IsDone(); Step(1, 0.011f)) {
            shake->UpdateShakePosition();
            furthest = std::max(furthest, glm::distance(eye->transform.position, home));
        }
        // The loop body is skipped once the task is done, so this last call is what takes the
        // final offset off the camera.
        shake->UpdateShakePosition();
        // The upper bound is the largest component, 0.3, plus room for rounding. The full vector
        // would be about 0.374 long.
        EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.301f))) << name;
        EXPECT_EQ(eye->transform.position, home) << name;
    }
}

TEST_F(MediaCameraTest, OnlyAStrongerShakeOrAStopEndsTheRunningOne) {
    constexpr float Frame = 0.01f;
    Step(1, Frame);
    const Task<> first = shake->ShakeHorizontalAsync(CameraShakeType::SineWave, 9, 0.3f);
    // Equal strength is not enough to take over, even on another axis, so this task is finished at
    // once. The 0.4 of the next call is.
    EXPECT_TRUE(shake->ShakeVerticalAsync(CameraShakeType::SineWave, 9, 0.3f).IsDone());
    shake->ShakeVerticalAsync(CameraShakeType::Impulse, 1, 0.4f).Forget();
    Step(2, Frame);
    EXPECT_TRUE(first.IsDone());
    // Two frames make t = 0.02, which fits a decay of exp(-10t) and a phase of 30πt, so the offset
    // is about 0.31.
    EXPECT_NEAR(shake->ShakeOffset().y, 0.4 * std::exp(-0.2) * std::sin(0.6 * std::numbers::pi), 1e-5);
    shake->UpdateShakePosition();
    EXPECT_EQ(eye->transform.position.y, 0.3f) << "the switch is off";

    // Without the stop, the running shake of 0.4 would turn away the weaker 0.1 that follows.
    shake->ForceStop();
    shake->ShakeForwardAsync(CameraShakeType::SineWave, 9, 0.1f).Forget();
    Step(2, Frame);
    EXPECT_NEAR(shake->ShakeOffset().z, 0.1 * std::sin(0.4 * std::numbers::pi), 1e-5);
}

}  // namespace
}  // namespace orvale
