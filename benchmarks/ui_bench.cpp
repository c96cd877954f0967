#include <benchmark/benchmark.h>

#include "benchmarks/bench_run.h"
#include "engine/input/input.h"
#include "engine/text/text_counters.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout_scheduler.h"

namespace orvale {
namespace {

/// A grid of 150 labelled tiles, with the pointer over it.
Ref<Canvas> BuildScreen() {
    const auto root = SceneObject::Create("Screen");
    const auto canvas = root->AddComponent<Canvas>();
    root->AddComponent<GridLayout>();
    for (int index = 0; index < 150; ++index) {
        const auto tile = SceneObject::Create("Tile", root);
        tile->AddComponent<Image>();
        SceneObject::Create("Label", tile)->AddComponent<Text>()->SetText("異変 " + std::to_string(index));
    }
    Input::Instance().Post(PointerMoved{{960, 540}});
    return canvas;
}

/// A frame, and the meshes for it. The counters are totals over all frames, and should be 0 unless `relayOut`.
void UiFrame(benchmark::State& state, bool relayOut) {
    BenchRun run;
    const Ref<Canvas> canvas = BuildScreen();
    DrawList list;
    run.Step();
    canvas->Draw(list);

    const int64_t passes = LayoutScheduler::Instance().Passes();
    TextCounters& counters = Service<TextCounters>() = {};
    for (auto _ : state) {
        if (relayOut) LayoutScheduler::Instance().Invalidate();
        run.Step();
        list.Clear();
        canvas->Draw(list);
    }
    state.counters["layoutPasses"] = LayoutScheduler::Instance().Passes() - passes;
    state.counters["shapings"] = counters.shapings;
    state.counters["textLayouts"] = counters.layouts;
    state.counters["glyphsRasterised"] = counters.glyphsRasterised;
}
BENCHMARK_CAPTURE(UiFrame, Unchanged, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UiFrame, LaidOutAgain, true)->Unit(benchmark::kMicrosecond);

/// From nothing to the meshes of a first text in four scripts: what fonts add to start-up.
void FirstText(benchmark::State& state) {
    for (auto _ : state) {
        BenchRun run;
        const auto canvas = SceneObject::Create("Screen")->AddComponent<Canvas>();
        canvas->Owner()->AddComponent<Text>()->SetText("Night shift 夜勤を始める 야간 근무 กะกลางคืน");
        DrawList list;
        canvas->Draw(list);
    }
}
BENCHMARK(FirstText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvale
