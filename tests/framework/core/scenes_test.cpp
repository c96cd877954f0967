#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/tasks/wait.h"
#include "framework/core/scenes/scene_entry_base.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "tests/support/framework_test.h"
#include "tests/support/render_test.h"

namespace orvale {

struct SlowEntry : SceneEntryBase {
    Task<> AwakeEntryAsync() override {
        co_await SceneEntryBase::AwakeEntryAsync();
        isAwake = true;
    }

    Task<> UpdateEntryAsync() override {
        if (++updates == 1) throw std::runtime_error("stumbled");
        co_await Delay(60);
    }

    bool isAwake = false;
    int updates = 0;

    ORVALE_FIELDS(SlowEntry, SceneEntryBase)
};

namespace {

using enum SceneInfo::Kind;
using testing::ElementsAre;

class Scenes : public FrameworkTest {
protected:
    Scenes() {
        for (const char* name : {"TitleScene", "HomeScene", "ResultScene"})
            WriteContent(SceneAddress(name), R"({"objects": []})");
        WriteContent(SceneAddress("InGameScene"), "broken");
        StartUp();
    }

    static std::string Current() { return World::Instance().MainScene()->name; }
    static float Cover() { return Transition::Instance()->FadeValue(); }

    SceneManager& scenes = SceneManager::Instance();
};

TEST_F(Scenes, TheCoverFadesFromWhereItIsAtTheGamesSpeed) {
    const auto image = FindComponent<FadeImageEx>();
    EXPECT_EQ(Cover(), 1);
    Transition::Instance()->SetFadeValue(0.4f);
    GameManager::Instance().SetGameSpeed(2);
    Step(1, 0.125f);

    const auto fade = Transition::Instance()->FadeOutAsync(1);
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_Range"), 0.7f);
    Step(3, 0.125f);
    EXPECT_FALSE(image->IsEnabled());
    Step();
    EXPECT_TRUE(fade.IsDone());

    EXPECT_TRUE(Transition::Instance()->FadeInAsync(0).IsDone());
    EXPECT_TRUE(image->IsEnabled());
}

TEST_F(Scenes, AWholeCoverHidesWhatLiesUnderItWhichIsThenNotDrawn) {
    TestScreen screen;
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"layers": ["Default"]}}})");
    const auto object = SceneObject::Create("Room");
    object->transform.scale = Vector3(2000);
    const auto room = object->AddComponent<SpriteRenderer>();
    room->sprite = Sprite::Of(Texture::White());
    room->color = {1, 0, 0};

    const Picture covered = screen.Capture();
    const int coveredDrawCalls = screen.Stats().drawCalls;
    EXPECT_TRUE(std::ranges::all_of(
        covered.pixels, [&, at = 0](uint8_t channel) mutable { return channel == (at++ % 4 == 3 ? 255 : 0); }));
    // Drawn through its shader while it lifts, over the room.
    Transition::Instance()->SetFadeValue(0.5f);
    screen.Capture();
    EXPECT_GT(screen.Stats().drawCalls, coveredDrawCalls);
    Transition::Instance()->SetFadeValue(1);
    EXPECT_EQ(screen.Capture().pixels, covered.pixels);
}

TEST_F(Scenes, AnEntryCoversTheScreenAndRunsItsStepsApart) {
    ComponentRegistry::Add<SlowEntry>();
    Transition::Instance()->SetFadeValue(0);
    const auto entry = Spawn(R"({"components": {"SlowEntry": {}}})")->GetComponent<SlowEntry>();
    Step(2);
    EXPECT_EQ(Cover(), 1);
    Step(4);
    EXPECT_FALSE(entry->isAwake);
    Step();
    EXPECT_TRUE(entry->isAwake);
    EXPECT_EQ(entry->updates, 7);
    EXPECT_EQ(log.Take("Unhandled: stumbled"), 1);
}

TEST_F(Scenes, TheActionsRunInOrderAroundTheCover) {
    std::vector<std::string> moments;
    const auto note = [&](int action) {
        return [&, action] { moments.push_back(fmt::format("{} {} {}", action, Cover(), Current())); };
    };
    Await(scenes.ChangeSceneAsync(TitleScene));
    Transition::Instance()->SetFadeValue(0);
    scenes.SetLoadAction({note(1), note(2), note(3), note(4), note(5), note(6)});

    Await(scenes.LoadSceneAsync(HomeScene));
    Await(scenes.ChangeSceneAsync(ResultScene));
    EXPECT_THAT(moments, ElementsAre("1 0 TitleScene", "2 1 TitleScene", "3 1 TitleScene", "4 1 HomeScene",
                                     "5 1 HomeScene", "6 0 HomeScene", "3 0 HomeScene", "4 0 ResultScene"));
}

TEST_F(Scenes, ARecordReachesTheNextSceneAndComesBackWithTheHistory) {
    EXPECT_FALSE(scenes.TryGetData<int>());
    for (const int floor : {1, 2, 2}) Await(scenes.LoadSceneAsync(HomeScene, std::make_shared<int>(floor), true, true));
    Await(scenes.ChangeSceneAsync(TitleScene, std::make_shared<std::string>("untracked")));
    EXPECT_FALSE(scenes.TryGetData<int>());
    EXPECT_THROW(scenes.GetData<int>(), std::logic_error);
    Await(scenes.ChangeSceneAsync(ResultScene));

    for (const int floor : {2, 1, 1}) {
        Await(scenes.BackSceneAsync());
        EXPECT_EQ(Current(), "HomeScene");
        EXPECT_EQ(*scenes.GetData<int>(), floor);
    }
}

TEST_F(Scenes, APreloadedOneWaitsAndAnAddedOneCanGoAgain) {
    Await(scenes.PreloadSceneAsync(HomeScene, {}, false, true));
    Step(5);
    EXPECT_NE(Current(), "HomeScene");
    scenes.ActivatePreloadedScene();
    Step();
    EXPECT_EQ(Current(), "HomeScene");

    const SceneData added = Await(scenes.LoadSceneAsync(ResultScene, {}, true, true, true));
    EXPECT_FALSE(added.isTracking);
    EXPECT_TRUE(scenes.GetLoadScene(added));
    Await(scenes.UnloadSceneAdditivelyAsync(added));
    EXPECT_THROW(scenes.GetLoadScene(added), std::runtime_error);
    EXPECT_EQ(Current(), "HomeScene");
}

TEST_F(Scenes, AFailedLoadReachesTheCaller) {
    EXPECT_THROW(Await(scenes.ChangeSceneAsync(InGameScene)), DataError);
    EXPECT_THROW(Await(scenes.ChangeSceneAsync(SceneInfo::Kind{11})), std::out_of_range);
    EXPECT_FALSE(scenes.IsLoading());
}

}  // namespace
}  // namespace orvale
