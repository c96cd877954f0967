/*
 * Measures drawing to an offscreen target and the reapplying of a post-processing preset. Each
 * benchmark builds a Studio, which holds the graphics context, the engine run, the renderer and a
 * camera whose effects start switched off, then adds the sprites or effects it is about. A draw
 * before each timing loop keeps first-time work out of the figures.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/components.h"
#include "benchmarks/bench_run.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/mould.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "framework/presentation/post_effects/pe_volume_manager.h"
#include "game/effects/thermography/thermography.h"

namespace orvale {
namespace {

constexpr Vector2Int WindowSize{1280, 720};
constexpr Vector2Int RoomSize{1920, 1080};

/// A camera and the shift's post-processing profile, switched off, before an empty world.
struct Studio {
    Studio() {
        RegisterComponents();
        stage = Catalogue::Instance().Load<Mould>("Assets/Mould/PostEffects.mould")->Instantiate();
        stage->AddComponent<Camera>()->postProcessing = true;
        // All effects start off, so that a benchmark pays only for those it names in SwitchOn.
        for (const auto& effect : Profile().effects) effect->active = false;
    }

    PostProcessProfile& Profile() { return *stage->GetComponent<PostProcessVolume>()->profile; }

    // Each effect named must be in the profile, as the result of the search is used unchecked.
    // With no types the fold expands to nothing and the room stays without effects.
    template <class... T>
    void SwitchOn() {
        ((Profile().Find<T>()->active = true), ...);
    }

    static Ref<SpriteRenderer> AddSprite(const Asset<Texture>& texture) {
        const auto renderer = SceneObject::Create("")->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Of(texture);
        return renderer;
    }

    static void AddRoom() { AddSprite(MakeAsset<Texture>(Picture::Filled(RoomSize, {0.3f, 0.2f, 0.1f}))); }

    double SecondsToDraw() {
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawUnseen(WindowSize);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Members are built in this order and destroyed in reverse: the context exists before the
    // renderer and outlives it, and the run mounts the content that the constructor's body loads
    // from.
    OffscreenContext context;
    BenchRun run;
    Renderer renderer;
    Ref<SceneObject> stage;
};

void FiveHundredSprites(benchmark::State& state) {
    Studio studio;
    const auto texture = MakeAsset<Texture>(Picture::Filled({32, 32}, {1, 1, 1, 0.5f}));
    for (int index = 0; index < 500; ++index) {
        // Lays the sprites out in 25 columns and 20 rows centred on the origin. Index 37 falls in
        // column 12 of row 1, at x = 12 * 0.7 - 8.4 = 0 and y = 0.5 - 4.75 = -4.25.
        Studio::AddSprite(texture)->Owner()->transform.position = {index % 25 * 0.7f - 8.4f, index / 25 * 0.5f - 4.75f,
                                                                   0};
    }
    studio.SecondsToDraw();

    for (auto _ : state) studio.renderer.DrawUnseen(WindowSize);
    // The statistics are those left by the last draw of the loop.
    state.counters["draw calls"] = studio.renderer.Stats().drawCalls;
}
BENCHMARK(FiveHundredSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A room through some effects. The bare room, one plain pass, is drawn in turns with it to measure it against.
template <class... Effects>
void RoomThrough(benchmark::State& state) {
    Studio studio;
    Studio::AddRoom();
    studio.SwitchOn<Effects...>();
    studio.SecondsToDraw();

    const auto camera = studio.stage->GetComponent<Camera>();
    double plain = 0, processed = 0;
    for (auto _ : state) {
        // Both kinds of draw happen in every iteration, so a machine that slows down midway
        // affects the two sums alike.
        camera->postProcessing = false;
        plain += studio.SecondsToDraw();
        camera->postProcessing = true;
        const double seconds = studio.SecondsToDraw();
        processed += seconds;
        // Only the draw with post-processing counts as the iteration's time; the plain one serves
        // the ratio alone.
        state.SetIterationTime(seconds);
    }
    // If the plain draws took 2 ms in all and the processed ones 6 ms, this gives 3.
    state.counters["plain passes"] = processed / plain;
}
#define ORVALE_ROOM_BENCHMARK(...) BENCHMARK(RoomThrough<__VA_ARGS__>)->Unit(benchmark::kMillisecond)->UseManualTime()
// With no effects named, this shows what switching post-processing on costs by itself.
ORVALE_ROOM_BENCHMARK();
ORVALE_ROOM_BENCHMARK(post::Vhs, post::Vignette);
ORVALE_ROOM_BENCHMARK(post::Vhs, post::ColorAdjustments, post::LiftGammaGain);
ORVALE_ROOM_BENCHMARK(post::Thermography, post::Vhs, post::Vignette);

template <class Volume>
std::shared_ptr<PEVolume> Switching(bool isOn) {
    const auto volume = std::make_shared<Volume>();
    volume->active = isOn;
    return volume;
}

/// What the shift does every frame for the camera that is shown.
void ReapplyPreset(benchmark::State& state) {
    Studio studio;
    const auto manager = PEVolumeManager::Instance();
    // The volumes are made once and handed over again each time, so their creation is not part of
    // the measured time.
    const PEVolumeList volumes{Switching<VignetteVolume>(true), Switching<ColorAdjustmentsVolume>(false),
                               Switching<LiftGammaGainVolume>(false), Switching<ThermographyPEVolume>(true),
                               Switching<VhsVolume>(true)};
    // The preset is stored under its name before it is applied by that name, with the reset in
    // between.
    const auto reapply = [&] {
        manager->AddPresetVolume("1", volumes);
        manager->ResetPresetVolume();
        manager->ApplyPresetVolume("1");
    };
    reapply();
    studio.SecondsToDraw();

    for (auto _ : state) reapply();
    // The loop itself draws nothing, so one more draw is made before the shader count is read.
    studio.SecondsToDraw();
    state.counters["shaders compiled"] = studio.renderer.Stats().shadersCompiled;
}
BENCHMARK(ReapplyPreset)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvale
