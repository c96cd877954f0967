/*
 * Times a single engine step under a chosen load of waiting tasks and updating components.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/bench_run.h"
#include "engine/scene/component.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

class Spinner : public Component {
    void OnUpdate() override { Owner()->transform.rotation.z += Time::DeltaTime(); }
};

// A negative frame count is not reached, so the task keeps waiting throughout the measurement.
Task<> WaitForEver() {
    co_await WaitUntil([] { return Time::FrameCount() < 0; });
}

void Frame(benchmark::State& state) {
    BenchRun run;
    for (int task = 0; task < state.range(0); ++task) WaitForEver().Forget();
    for (int component = 0; component < state.range(1); ++component) SceneObject::Create("")->AddComponent<Spinner>();

    for (auto _ : state) run.Step();
}
// The product gives four runs: an idle engine, each load alone, and both together.
BENCHMARK(Frame)
    ->ArgNames({"waiting tasks", "updating components"})
    ->ArgsProduct({{0, 1000}, {0, 1000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvale
