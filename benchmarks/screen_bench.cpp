// The real home screen and the heaviest frame of a shift, each drawn in turns with one plain pass: a clear and one
// full-screen textured sprite. Their cost is given in plain passes, since a ratio measured in one run stands up to a
// busy machine far better than a time.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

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

/// Switches components off for as long as it lives; nothing of the game runs meanwhile.
class Hidden {
public:
    explicit Hidden(std::vector<Ref<Component>> components) : _components(std::move(components)) {
        std::erase_if(_components, [](const Ref<Component>& component) { return !component->IsEnabled(); });
        for (const Ref<Component>& component : _components) component->SetEnabled(false);
    }
    Hidden(const Hidden&) = delete;
    Hidden& operator=(const Hidden&) = delete;
    ~Hidden() {
        for (const Ref<Component>& component : _components) component->SetEnabled(true);
    }

private:
    std::vector<Ref<Component>> _components;
};

/// What is drawn over the cameras' pictures: the canvases of the HUD, the home's screen, the cover and the popups.
std::vector<Ref<Component>> Overlay() {
    std::vector<Ref<Component>> overlay;
    for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) {
        if (drawable->Space() == DrawSpace::Overlay) overlay.push_back(drawable);
    }
    return overlay;
}

template <class T>
std::vector<Ref<Component>> All() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return {found.begin(), found.end()};
}

/// The yardstick, set up in the game's own world far from anything of the game's. While it is drawn, the game's
/// cameras and overlay are switched off, and switched back before the next frame.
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
        const Hidden cameras(All<Camera>()), overlay(Overlay());
        _stage->SetActive(true);
        const double seconds = orvale::SecondsToDraw(renderer);
        _stage->SetActive(false);
        return seconds;
    }

private:
    Ref<SceneObject> _stage;
};

/// A frame drawn whole, then again, then without its overlay and without its post effects as well, each a draw of
/// the same frame of play. The first draw after a frame is played also uploads what changed in it, such as a film's
/// new frame; the others show what its parts cost without that.
struct FrameParts {
    double whole = 0, again = 0, withoutOverlay = 0, bare = 0, plain = 0;
    double pixelsBlended = 0, overlayPixelsBlended = 0;
    int drawCalls = 0;

    void Draw(Renderer& renderer, PlainPass& plainPass) {
        whole += SecondsToDraw(renderer);
        drawCalls = renderer.Stats().drawCalls;
        pixelsBlended = renderer.Stats().pixelsBlended;
        again += SecondsToDraw(renderer);
        {
            const Hidden overlay(Overlay());
            withoutOverlay += SecondsToDraw(renderer);
            overlayPixelsBlended = pixelsBlended - renderer.Stats().pixelsBlended;
            const Hidden post(All<PostProcessVolume>());
            bare += SecondsToDraw(renderer);
        }
        plain += plainPass.SecondsToDraw(renderer);
    }
};

/// How a frame's overlay is drawn.
enum class OverlayIs {
    Drawn,
    /// Kept from frame to frame: drawn again at the same moment, it costs only its copy, so its share is taken from
    /// the first draw, uploads and all.
    Kept,
};

/// Plays a frame, then draws it whole, in parts and the plain pass. "plain passes" is what the whole frame costs in
/// them; `overlay` names the counter of what its overlay adds, "post" is what its post effects add, and "rest" the
/// remainder, with the uploads of the frame. "screens blended" counts the pixels blended in multiples of the window.
void DrawInTurns(benchmark::State& state, GameRun& run, Renderer& renderer, const std::string& overlay,
                 OverlayIs kind = OverlayIs::Drawn) {
    PlainPass plainPass;
    FrameParts parts;
    parts.Draw(renderer, plainPass);
    parts = {};

    double lastWhole = 0;
    for (auto _ : state) {
        run.Step();
        parts.Draw(renderer, plainPass);
        state.SetIterationTime(parts.whole - std::exchange(lastWhole, parts.whole));
    }
    const double window = WindowSize.x * WindowSize.y;
    const double withOverlay = kind == OverlayIs::Kept ? parts.whole : parts.again;
    const double overlayCost = withOverlay - parts.withoutOverlay, postCost = parts.withoutOverlay - parts.bare;
    state.counters["plain passes"] = parts.whole / parts.plain;
    state.counters[overlay] = overlayCost / parts.plain;
    state.counters["post"] = postCost / parts.plain;
    state.counters["rest"] = (parts.whole - overlayCost - postCost) / parts.plain;
    state.counters["plain pass ms"] = parts.plain * 1e3 / static_cast<double>(state.iterations());
    state.counters["draw calls"] = parts.drawCalls;
    state.counters["screens blended"] = parts.pixelsBlended / window;
    state.counters[overlay + " screens blended"] = parts.overlayPixelsBlended / window;
}

/// The solo home once it has settled.
void HomeScreen(benchmark::State& state) {
    OffscreenContext context;
    GameRun run("HomeScene");
    Renderer renderer;
    run.StepFor(10);
    DrawInTurns(state, run, renderer, "UI", OverlayIs::Kept);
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

    DrawInTurns(state, run, renderer, "HUD");
    state.counters["post effects"] = static_cast<double>(PostProcessVolume::ActiveEffects().size());
    state.counters["films playing"] =
        static_cast<double>(std::ranges::count_if(FindComponents<VideoPlayer>(), &VideoPlayer::IsPlaying));
}
BENCHMARK(HeaviestShiftFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace orvale
