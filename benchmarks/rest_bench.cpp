// The game itself, in a window of a virtual X server, left alone: how much of the processor it takes between frames.
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace orvale {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// A child process, ended with SIGTERM and then waited for.
class Child {
public:
    Child(std::vector<std::string> arguments, const std::vector<std::string>& environment, int output = -1,
          const std::string& errors = "/dev/null") {
        std::vector<char*> argv, envp;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables(environment);
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        for (auto& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
        if (posix_spawnp(&_id, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _id = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    Child(const Child&) = delete;
    ~Child() {
        if (_id == 0) return;
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    pid_t Id() const { return _id; }
    bool IsRunning() const { return _id != 0 && waitpid(_id, nullptr, WNOHANG) == 0; }

private:
    pid_t _id = 0;
};

/// A virtual X server on a display of its own choosing.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) return;
        _server.emplace(
            std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, output[1]);
        close(output[1]);
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) _number += c;
        close(output[0]);
    }

    /// Empty when there is none.
    std::string Name() const { return _number.empty() ? "" : ":" + _number; }

private:
    std::string _number;
    std::optional<Child> _server;
};

/// Processor time so far, in seconds: of one thread of a process, or of all of them. And the thread's sleeps.
struct Usage {
    double seconds = 0;
    double sleeps = 0;

    static Usage Of(const fs::path& stat) {
        std::ifstream file(stat);
        std::string word;
        // The name in field 2 holds no space here, so fields can be counted by words.
        for (int field = 1; field < 14 && file >> word; ++field) continue;
        double user = 0, system = 0;
        file >> user >> system;
        Usage usage{(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK))};

        std::ifstream status(stat.parent_path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:")) usage.sleeps = std::stod(line.substr(24));
        }
        return usage;
    }
};

/// The most that the process has had resident so far.
double PeakMegabytes(const fs::path& status) {
    std::ifstream file(status);
    for (std::string word; file >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    file >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

/// Clicks at a point of the screen, given in fractions of it, and gives whether it could.
bool Click(const std::string& display, double x, double y) {
    const Child click({"xdotool", "mousemove", std::to_string(std::lround(x * 1280)),
                       std::to_string(std::lround(y * 720)), "click", "1"},
                      {"DISPLAY=" + display});
    int status = 1;
    return click.Id() != 0 && waitpid(click.Id(), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Says(const fs::path& log, std::string_view words) {
    std::ifstream file(log);
    return std::string(std::istreambuf_iterator<char>(file), {}).find(words) != std::string::npos;
}

/// Leaves the game at the title, or in a shift that a player began from the home screen, for twenty seconds, then
/// measures it for ten. "CPU %" and "main thread CPU %" are the shares of one core that all its threads and its main
/// thread used; "main thread sleeps" is how often a second the main thread gave up the processor by itself; "peak MB"
/// is the most that the game has had resident.
void GameAtRest(benchmark::State& state, bool isInShift) {
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("orvale");
    const TempFolder folder;
    const fs::path log = folder.Path() / "log";
    std::vector<std::string> arguments{program, "--data-dir", folder.Path() / "data", "--window", "1280x720"};
    if (isInShift) arguments.insert(arguments.end(), {"--scene", "HomeScene"});

    const VirtualDisplay display;
    if (display.Name().empty()) return state.SkipWithError("Xvfb is needed.");
    const Child game(arguments, {"DISPLAY=" + display.Name(), "ALSOFT_DRIVERS=null"}, -1, log);
    if (isInShift) {
        // The button that begins a shift, and then the one that closes the guide to the first.
        std::this_thread::sleep_for(15s);
        if (!Click(display.Name(), 0.855, 0.914)) return state.SkipWithError("xdotool is needed.");
        std::this_thread::sleep_for(5s);
        Click(display.Name(), 0.783, 0.890);
    }
    std::this_thread::sleep_for(20s);
    if (!game.IsRunning()) return state.SkipWithError("The game did not keep running.");
    if (isInShift && !Says(log, "[Game | AnomalyControllerManager]")) {
        return state.SkipWithError("The shift did not begin.");
    }

    const fs::path process = fmt::format("/proc/{}/stat", game.Id());
    const fs::path mainThread = fmt::format("/proc/{0}/task/{0}/stat", game.Id());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Usage all = Usage::Of(process), main = Usage::Of(mainThread);
        std::this_thread::sleep_for(10s);
        const Usage allAfter = Usage::Of(process), mainAfter = Usage::Of(mainThread);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["CPU %"] = 100 * (allAfter.seconds - all.seconds) / seconds;
        state.counters["main thread CPU %"] = 100 * (mainAfter.seconds - main.seconds) / seconds;
        state.counters["main thread sleeps"] = (mainAfter.sleeps - main.sleeps) / seconds;
        state.counters["peak MB"] = PeakMegabytes(process.parent_path() / "status");
    }
}
BENCHMARK_CAPTURE(GameAtRest, Title, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(GameAtRest, Shift, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orvale
