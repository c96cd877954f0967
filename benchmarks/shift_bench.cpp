/*
 * Plays one solo shift to its end and reports the mean cost of a frame. Start-up on a temporary
 * data folder and the loading of the scene come before the timed loop, which steps until play is
 * over.
 */
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "app/components.h"
#include "benchmarks/bench_run.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"

namespace orvale {
namespace {

constexpr int ShiftMilliseconds = 600'000;
constexpr int LoadingFrames = 100'000;

/// A whole night at the farmhouse with every one of its anomalies in play, undrawn. Two are always left unreported.
/// The "frame" counter is the time of one frame: the engine, the HUD and the game together.
void WholeShift(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("orvale-shift-{}", getpid());
    BenchRun run;
    Application::Instance().dataFolder = folder;
    RegisterComponents();
    AppLifecycleManager::OnAppStart();

    const auto shift = std::make_shared<InGameSceneData>();
    shift->SetData(InGameMode::Solo, 100001, 10, "", 5, 20'000, 40'000);
    SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::InGameScene, shift).Forget();
    const GameManager& game = GameManager::Instance();
    // The scene change is not awaited, so frames are stepped until play begins; the cap turns a
    // load that never ends into an error, not a hang.
    for (int frame = 0; frame < LoadingFrames && !game.IsPlay; ++frame) run.Step();
    if (!game.IsPlay) return state.SkipWithError("The shift did not begin.");

    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    double frames = 0;
    for (auto _ : state) {
        for (; game.IsPlay; ++frames) {
            // At most one report a frame: at a count of three, the first listed is reported.
            if (registry->AnomalyCount() > 2) registry->PseudoReport(registry->AnomalyDataList()[0].reportAnomalyId);
            run.Step();
        }
    }
    std::filesystem::remove_all(folder);
    if (ShiftTime::RealNow() < ShiftMilliseconds) return state.SkipWithError("The shift ended early.");

    using benchmark::Counter;
    state.counters["anomalies"] = static_cast<double>(AnomalyControllerManager::Instance()->BoundControllers().size());
    // A rate, inverted, is seconds per frame: 18,000 frames in 9 s give 0.0005.
    state.counters["frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
}
// One iteration is the whole shift; a second would find play over and step nothing.
BENCHMARK(WholeShift)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvale
