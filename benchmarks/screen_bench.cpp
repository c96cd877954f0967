// The real home screen and the heaviest frame of a shift, each drawn in turns with one plain pass: a clear and one
// full-screen textured sprite. Their cost is given in plain passes, since a ratio measured in one run stands up to a
// busy machine far better than a time.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "benchmarks/game_run.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/post_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/video/video_player.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {
namespace {

constexpr Vector2Int WindowSize{1280, 720};

double SecondsToDraw(Renderer& renderer) {
    const auto start = std::chrono::steady_clock::now();
    renderer.DrawUnseen(WindowSize);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The yardstick, set up in the game's own world far from anything of the game's. While it is drawn, the game's
/// cameras and overlay are switched off; nothing of the game runs in between, and all is switched back before the
/// next frame.
class PlainPass {
public:
    PlainPass() {
        constexpr Vector3 FarAway{100'000, 0, 0};
        _stage = SceneObject::Create("Plain pass");
        _stage->transform.position = FarAway;
        _stage->AddComponent<Camera>()->depth = 1'000;
        const auto room = SceneObject::Create("Room", _stage)->AddComponent<SpriteRenderer>();
        room->sprite = Sprite::Of(MakeAsset<Texture>(Picture::Filled({1920, 1080}, {0.3f, 0.2f, 0.1f})));
        _stage->SetActive(false);
    }

    double SecondsToDraw(Renderer& renderer) {
        std::vector<Ref<Component>> hidden;
        for (const Ref<Camera>& camera : FindComponents<Camera>()) hidden.push_back(camera);
        for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) {
            if (drawable->Space() == DrawSpace::Overlay) hidden.push_back(drawable);
        }
        std::erase_if(hidden, [](const Ref<Component>& component) { return !component->IsEnabled(); });
        for (const Ref<Component>& component : hidden) component->SetEnabled(false);
        _stage->SetActive(true);

        const double seconds = orvale::SecondsToDraw(renderer);

        _stage->SetActive(false);
        for (const Ref<Component>& component : hidden) component->SetEnabled(true);
        return seconds;
    }

private:
    Ref<SceneObject> _stage;
};

/// Plays a frame, then draws it and the plain pass. "plain passes" is what the frame costs in them.
void DrawInTurns(benchmark::State& state, GameRun& run, Renderer& renderer) {
    PlainPass plain;
    SecondsToDraw(renderer);
    plain.SecondsToDraw(renderer);

    double plainSeconds = 0, frameSeconds = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        run.Step();
        const double seconds = SecondsToDraw(renderer);
        drawCalls = renderer.Stats().drawCalls;
        frameSeconds += seconds;
        plainSeconds += plain.SecondsToDraw(renderer);
        state.SetIterationTime(seconds);
    }
    state.counters["plain passes"] = frameSeconds / plainSeconds;
    state.counters["plain pass ms"] = plainSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["draw calls"] = drawCalls;
}

/// The solo home once it has settled.
void HomeScreen(benchmark::State& state) {
    OffscreenContext context;
    GameRun run("HomeScene");
    Renderer renderer;
    run.StepFor(10);
    DrawInTurns(state, run, renderer);
}
BENCHMARK(HomeScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

bool IsFilmPlaying() {
    return std::ranges::any_of(FindComponents<VideoPlayer>(), &VideoPlayer::IsPlaying);
}

/// The farmhouse's most expensive sight: the kettle's film on camera 1 through thermography, the tape and the
/// vignette, with the HUD over it.
void HeaviestShiftFrame(benchmark::State& state) {
    constexpr int FilmAnomaly = 100103;
    OffscreenContext context;
    GameRun run("HomeScene");
    Renderer renderer;

    const auto shift = std::make_shared<InGameSceneData>();
    shift->SetData(InGameMode::Solo, 100001, 0, "", 5, 20'000, 40'000);
    SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::InGameScene, shift).Forget();
    if (!run.StepUntil([] { return GameManager::Instance().IsPlay; }, 120)) {
        return state.SkipWithError("The shift did not begin.");
    }
    run.StepFor(2);

    const Ref<InGameUIManager> hud = InGameUIManager::Instance();
    const Ref<BaseAnomalyController> film = AnomalyControllerManager::Instance()->GetAnomalyController(FilmAnomaly);
    const int room = film->LocationData().index;
    // An anomaly comes only while its camera is not shown.
    hud->CameraChangeForce(room == 1 ? 2 : 1);
    AnomalySelector::Instance()->ForceSelectAnomaly(FilmAnomaly, false);
    run.StepFor(1);
    hud->CameraChangeForce(room);
    hud->SetDisplayModeForce(AnomalyDisplayType::Thermography, true);
    if (!run.StepUntil(IsFilmPlaying, 10)) return state.SkipWithError("The film did not play.");
    run.StepFor(1);

    DrawInTurns(state, run, renderer);
    state.counters["post effects"] = static_cast<double>(PostProcessVolume::ActiveEffects().size());
    state.counters["films playing"] =
        static_cast<double>(std::ranges::count_if(FindComponents<VideoPlayer>(), &VideoPlayer::IsPlaying));
}
BENCHMARK(HeaviestShiftFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace orvale
