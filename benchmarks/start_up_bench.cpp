#include <chrono>
#include <cstdio>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

namespace orvale {
namespace {

/// From the start of a new process, on an empty data folder, until its first frame of the boot scene has been drawn.
/// The driver stands for the game, so no window is opened, and the time includes saving that frame as a PNG.
void FirstFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("orvale-drive");
    const fs::path folder = fs::temp_directory_path() / fmt::format("orvale-first-frame-{}", getpid());
    const std::string command =
        fmt::format(R"(printf 'wait 0\nshot {0}/frame.png\n' | '{1}' --data-dir '{0}' 2>/dev/null)", folder.string(),
                    driver.string());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FILE* replies = popen(command.c_str(), "r");
        if (!replies) return state.SkipWithError("The driver could not be started.");
        char line[256];
        const bool hasAnswered = std::fgets(line, sizeof line, replies) && std::fgets(line, sizeof line, replies);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        pclose(replies);
        const bool hasDrawn = hasAnswered && fs::exists(folder / "frame.png");
        fs::remove_all(folder);
        if (!hasDrawn) return state.SkipWithError("The driver drew no frame.");
    }
}
BENCHMARK(FirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvale
