#include <numeric>
#include <span>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "benchmarks/game_run.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/records/in_game_scene_data.h"

namespace orvale {
namespace {

constexpr int Shifts = 50;
constexpr double PlayedSeconds = 90;

/// One frame in this many is drawn, so that films are decoded and textures uploaded as well.
constexpr int DrawnEvery = 15;

/// From the start of a shift at the farmhouse to its result: a minute and a half of play, in which two anomalies are
/// always left unreported, and then the developers' forced success.
bool PlayShift(GameRun& run, Renderer& renderer) {
    const auto shift = std::make_shared<InGameSceneData>();
    shift->SetData(InGameMode::Solo, 100001, 10, "", 5, 5'000, 10'000);
    SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::InGameScene, shift).Forget();
    if (!run.StepUntil([] { return GameManager::Instance().IsPlay; }, 120)) return false;

    const Ref<AnomalyManager> registry = AnomalyManager::Instance();
    for (int frame = 0; frame < PlayedSeconds * 30 && GameManager::Instance().IsPlay; ++frame) {
        if (registry->AnomalyCount() > 2) registry->PseudoReport(registry->AnomalyDataList()[0].reportAnomalyId);
        run.Step();
        if (frame % DrawnEvery == 0) renderer.DrawUnseen({1280, 720});
    }
    DebugOptionsStatic::Instance().IsForcedSuccess = true;
    return run.StepUntil([] { return IsInScene("ResultScene"); }, 60) && (run.StepFor(3), true);
}

double Mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// Megabytes a shift, fitted by least squares.
double Slope(std::span<const double> megabytes) {
    std::vector<double> shifts(megabytes.size());
    std::iota(shifts.begin(), shifts.end(), 0.0);
    const double meanShift = Mean(shifts), meanMegabytes = Mean(megabytes);
    double covariance = 0, variance = 0;
    for (std::size_t index = 0; index < megabytes.size(); ++index) {
        covariance += (shifts[index] - meanShift) * (megabytes[index] - meanMegabytes);
        variance += (shifts[index] - meanShift) * (shifts[index] - meanShift);
    }
    return covariance / variance;
}

/// Fifty shifts back to back in one run, with the resident memory after each. Since what is resident after a shift
/// wanders by tens of megabytes, growth is given as the difference between the means of shifts 11-20 and 41-50, and
/// as the slope over the last forty; the first ten settle the caches.
void FiftyShifts(benchmark::State& state) {
    OffscreenContext context;
    GameRun run("HomeScene");
    Renderer renderer;
    if (!RuntimeEnvironmentResolver::Instance()) {
        SceneObject::Create("Environment")->AddComponent<RuntimeEnvironmentResolver>();
    }
    RuntimeEnvironmentResolver::Instance()->SetDev(true);

    std::vector<double> megabytes;
    for (auto _ : state) {
        for (int shift = 0; shift < Shifts; ++shift) {
            if (!PlayShift(run, renderer)) {
                return state.SkipWithError(fmt::format("Shift {} did not reach its result.", shift + 1).c_str());
            }
            megabytes.push_back(ResidentMegabytes());
        }
    }
    fmt::print(stderr, "Resident MB after each shift: {:.0f}\n", fmt::join(megabytes, " "));
    const auto settled = std::span(megabytes).subspan(10);
    state.counters["shifts 11-20 MB"] = Mean(settled.first(10));
    state.counters["shifts 41-50 MB"] = Mean(settled.last(10));
    state.counters["MB a shift"] = Slope(settled);
}
BENCHMARK(FiftyShifts)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvale
