// The game as it plays, on the machine's clock with frames held to 30 a second and each one drawn at 1280x720: how
// long a site takes to load once its pictures and films are in the download cache, and how long the frames take that
// follow a change of camera or the start of a film.
#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <ranges>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "benchmarks/game_run.h"
#include "engine/assets/catalogue.h"
#include "engine/http/remote_catalogue.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/system/application.h"
#include "engine/video/video_player.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/camera/camera_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/kinds/anomaly_movie_controller.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/common/master_manager.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/view/camera_view_controller.h"

namespace orvale {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Vector2Int WindowSize{1280, 720};
constexpr double FrameBudget = 1.0 / 30;
constexpr double LoadTarget = 0.5;
constexpr int WarmLoads = 5;
/// The frames counted after an event: its own and those of the second that follows.
constexpr int FramesAfterEvent = 30;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Plays a frame, draws it and readies what is still to be drawn in the time left, as the game's loop does; gives the
/// seconds of all three.
double PlayFrame(GameRun& run, Renderer& renderer) {
    const double played = run.Step();
    const auto start = Clock::now();
    renderer.DrawUnseen(WindowSize);
    renderer.PrepareAhead(run.NextFrame());
    return played + SecondsSince(start);
}

bool PlayUntil(GameRun& run, Renderer& renderer, const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
        if (condition()) return true;
        PlayFrame(run, renderer);
    }
    return condition();
}

/// Fetches what the boot fetches, everything labelled "remote", and checks that the catalogue now takes each of the
/// site's downloaded files from the cache. Gives why not, or nothing.
std::optional<std::string> FetchSite(GameRun& run, int site) {
    Task<bool> fetched =
        AddressableManager::Instance().DownloadDependenciesByLabelAsync(AddressableManager::RemoteLabel);
    if (!run.StepUntil([&] { return fetched.IsDone(); }, 300) || !fetched.Result()) {
        return "The remote content was not fetched.";
    }
    const auto cache = Application::Instance().dataFolder / "cache";
    int fromCache = 0;
    for (const std::string& address : RemoteCatalogue::Instance().Addresses()) {
        if (address.find(fmt::format("/{}/", site)) == std::string::npos) continue;
        const auto file = Catalogue::Instance().Locate(address);
        if (!file || file->parent_path() != cache) return fmt::format("{} is not read from the cache.", address);
        ++fromCache;
    }
    if (fromCache == 0) return "The cache holds nothing of the site.";
    return std::nullopt;
}

void AskForShift(int site, int level = 0) {
    const auto shift = std::make_shared<InGameSceneData>();
    const StageListMaster& stages = MasterManager::Instance().StageListMaster();
    shift->SetData(InGameMode::Solo, site, level, "", stages.GetStageByStageId(site, level));
    SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::InGameScene, shift).Forget();
}

/// Whether the shift's scene is set up and its cover has begun to lift, so that the frame now drawn is the first in
/// which the site shows. The cover goes on once the scene has begun its set-up, and the one lift follows it.
class SiteShowing {
public:
    bool operator()() {
        const Ref<Transition> cover = Transition::Instance();
        if (!IsInScene("InGameScene") || !cover) return false;
        const bool isCovered = !cover->IsTransition() && cover->FadeValue() == Transition::FadeInEndValue;
        _wasCovered = _wasCovered || isCovered;
        return _wasCovered && cover->IsTransition() && cover->FadeValue() < Transition::FadeInEndValue;
    }

private:
    bool _wasCovered = false;
};

/// A load's time, and the frames played in it: at 30 a second the frames, more than the work in each, set the time.
struct Load {
    double seconds = 0;
    int frames = 0;
};

/// From asking for the site's shift to the end of drawing its first frame; nothing if it never came.
std::optional<Load> LoadSite(GameRun& run, Renderer& renderer, int site) {
    const auto start = Clock::now();
    AskForShift(site);
    SiteShowing isShowing;
    int frames = 0;
    for (; !isShowing(); ++frames) {
        if (SecondsSince(start) > 120) return std::nullopt;
        PlayFrame(run, renderer);
    }
    return Load{SecondsSince(start), frames};
}

/// Leaves the shift as the pause menu's retire does, and waits until the home has settled.
bool GoHome(GameRun& run, Renderer& renderer) {
    if (!PlayUntil(run, renderer, [] { return GameManager::Instance().IsPlay; }, 10)) return false;
    InGameContext::Instance().IsRetire = true;
    AnomalyManager::Instance()->SetReceptionClosed(true);
    GameManager::Instance().IsPlayEnd = true;
    GameManager::Instance().IsPlay = false;
    if (!PlayUntil(run, renderer, [] { return IsInScene("HomeScene"); }, 60)) return false;
    return PlayUntil(run, renderer, [] { return false; }, 3), true;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A site's shift asked for from the settled home, with the site's pictures and films in the download cache, until
/// its first frame is drawn. The first load of the run is given apart; the timed ones come after a shift at the site
/// has been left, so the files are in the system's memory and what the framework keeps for the whole run is loaded,
/// while the site's own assets, released at the end of every shift, are decoded again.
void SiteLoad(benchmark::State& state) {
    const int site = static_cast<int>(state.range(0));
    OffscreenContext context;
    GameRun run("HomeScene", GameClock::Real);
    Renderer renderer;
    if (const auto problem = FetchSite(run, site)) return state.SkipWithError(problem->c_str());
    // A player sees the home before the first shift, as the game draws it.
    PlayUntil(run, renderer, [] { return false; }, 3);

    const std::optional<Load> first = LoadSite(run, renderer, site);
    if (!first || !GoHome(run, renderer)) return state.SkipWithError("The first shift did not load and end.");

    std::vector<double> loads, frames;
    for (auto _ : state) {
        const std::optional<Load> load = LoadSite(run, renderer, site);
        if (!load) return state.SkipWithError("The shift did not load.");
        state.SetIterationTime(load->seconds);
        loads.push_back(load->seconds);
        frames.push_back(load->frames);
        if (!GoHome(run, renderer)) return state.SkipWithError("The shift did not end.");
    }
    fmt::print(stderr, "Loads of site {}, ms: {:.0f}; frames: {}\n", site,
               fmt::join(loads | std::views::transform([](double seconds) { return seconds * 1e3; }), " "),
               fmt::join(frames, " "));
    state.counters["first load ms"] = first->seconds * 1e3;
    state.counters["first load frames"] = first->frames;
    state.counters["median ms"] = Median(loads) * 1e3;
    state.counters["median frames"] = Median(frames);
    state.counters["slowest ms"] = std::ranges::max(loads) * 1e3;
    state.counters["loads under 0.5 s"] =
        static_cast<double>(std::ranges::count_if(loads, [](double seconds) { return seconds < LoadTarget; }));
    state.counters["loads"] = static_cast<double>(loads.size());
}
BENCHMARK(SiteLoad)
    ->ArgName("site")
    ->Arg(100001)
    ->Arg(100002)
    ->Arg(100003)
    ->Arg(100004)
    ->UseManualTime()
    ->Iterations(WarmLoads)
    ->Unit(benchmark::kMillisecond);

/// The frames that follow one kind of event, each counted from the event's own frame, against the budget of a frame
/// at 30 a second.
struct FrameTimes {
    std::vector<double> seconds;
    std::vector<double> firstFrames;

    void Count(GameRun& run, Renderer& renderer, int frames = FramesAfterEvent) {
        for (int frame = 0; frame < frames; ++frame) seconds.push_back(PlayFrame(run, renderer));
        firstFrames.push_back(seconds[seconds.size() - frames]);
    }

    double Worst() const { return std::ranges::max(seconds); }

    /// Steady play has no event, and so no first frames.
    void Report(benchmark::State& state, std::string_view name, bool afterEvents = true) const {
        const auto counter = [&](std::string_view what, double value) {
            state.counters[fmt::format("{} {}", name, what)] = value;
        };
        counter("worst ms", Worst() * 1e3);
        counter("median ms", Median(seconds) * 1e3);
        counter("late",
                static_cast<double>(std::ranges::count_if(seconds, [](double time) { return time > FrameBudget; })));
        counter("frames", static_cast<double>(seconds.size()));
        if (afterEvents) {
            counter("first frame ms", std::accumulate(firstFrames.begin(), firstFrames.end(), 0.0) * 1e3 /
                                          static_cast<double>(firstFrames.size()));
        }
    }
};

Ref<AnomalyMovieController> FirstFilm() {
    for (const Ref<BaseAnomalyController>& controller : AnomalyControllerManager::Instance()->BoundControllers()) {
        if (const auto film = controller.As<AnomalyMovieController>()) return film;
    }
    return nullptr;
}

bool IsFilmPlaying() {
    return std::ranges::any_of(FindComponents<VideoPlayer>(), &VideoPlayer::IsPlaying);
}

/// In a shift at the site, three seconds after camera 1 was shown: three seconds of steady play; then every camera
/// shown in turn, and the first again ("switch"); then one of the site's films forced while another camera is shown, as
/// the developers' panel does it ("film start"), and a second later its camera shown ("film shown"). Each event is
/// counted from its own frame through the second that follows it. A "late" frame took longer than a thirtieth of a
/// second to play, draw and ready what is to come. The time is that of the worst frame after an event.
void SwitchAndFilm(benchmark::State& state) {
    const int site = static_cast<int>(state.range(0));
    const int level = static_cast<int>(state.range(1));
    OffscreenContext context;
    GameRun run("HomeScene", GameClock::Real);
    Renderer renderer;
    if (const auto problem = FetchSite(run, site)) return state.SkipWithError(problem->c_str());
    AskForShift(site, level);
    if (!PlayUntil(run, renderer, [] { return GameManager::Instance().IsPlay; }, 120)) {
        return state.SkipWithError("The shift did not begin.");
    }

    const Ref<InGameUIManager> hud = InGameUIManager::Instance();
    const auto cameras = CameraManager::Instance()->GetCameraComponent<CameraViewController>("Main");
    const Ref<AnomalyMovieController> film = FirstFilm();
    if (!film) return state.SkipWithError("The site has no film.");
    const int filmRoom = film->LocationData().index;

    FrameTimes steady, switches, filmStarts, filmsShown;
    for (auto _ : state) {
        hud->CameraChangeForce(1);
        PlayUntil(run, renderer, [] { return false; }, 3);
        steady.Count(run, renderer, 3 * FramesAfterEvent);

        for (int room = 2; room <= cameras->MaxLocationIndex() + 1; ++room) {
            hud->CameraChangeForce(room <= cameras->MaxLocationIndex() ? room : 1);
            switches.Count(run, renderer);
        }

        // An anomaly comes only while its camera is not shown.
        hud->CameraChangeForce(filmRoom == 1 ? 2 : 1);
        switches.Count(run, renderer);
        AnomalySelector::Instance()->ForceSelectAnomaly(film->AnomalyId(), false);
        filmStarts.Count(run, renderer);
        hud->CameraChangeForce(filmRoom);
        filmsShown.Count(run, renderer);
        if (!IsFilmPlaying()) return state.SkipWithError("The film did not play.");

        state.SetIterationTime(std::ranges::max({switches.Worst(), filmStarts.Worst(), filmsShown.Worst()}));
    }
    steady.Report(state, "steady", false);
    switches.Report(state, "switch");
    filmStarts.Report(state, "film start");
    filmsShown.Report(state, "film shown");
}
// The residence shows its films only on hard.
BENCHMARK(SwitchAndFilm)
    ->ArgNames({"site", "level"})
    ->Args({100001, 0})
    ->Args({100002, 0})
    ->Args({100003, 0})
    ->Args({100004, 1})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvale
