/*
 * Carries a scene from its file into the world as a coroutine: it reads the plans asynchronously,
 * waits for the scenes phase, then builds and admits the trees. The outcome, scene or exception,
 * ends up in `_end`.
 */
#include "engine/scene/scene_loading.h"

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/tableau.h"
#include "engine/time/phase.h"

namespace orvale {
namespace {

/// The moment at which no hook is running, so that objects can go at once.
Task<> ScenesPhase() {
    const CompletionSource<> reached;
    const auto subscription = OnPhase(Phase::Scenes).Subscribe([reached] { reached.SetResult(); });
    co_await reached.GetTask();
}

}  // namespace

std::string SceneAddress(std::string_view name) {
    return fmt::format("Assets/Scenes/{}.tableau", name);
}

std::shared_ptr<SceneLoad> SceneLoad::Start(std::string address, LoadSceneMode mode, bool allowsActivation) {
    auto load = std::make_shared<SceneLoad>();
    // Set before `Run` starts, because its loop reads the flag.
    load->_allowsActivation = allowsActivation;
    load->Run(std::move(address), mode).Forget();
    return load;
}

Task<> SceneLoad::Run(std::string address, LoadSceneMode mode) {
    try {
        const auto tableau = co_await Catalogue::Instance().LoadAsync<Tableau>(address);
        _progress = ReadyProgress;
        // Waits for at least one phase even when activation is allowed, and checks a held load
        // again at each later one.
        do co_await ScenesPhase();
        while (!_allowsActivation);

        // The trees are built as an argument, so a bad plan throws before the world is touched.
        // "Assets/Scenes/TitleScene.tableau" names the scene "TitleScene".
        const auto scene =
            World::Instance().AdmitScene(std::filesystem::path(address).stem(), SceneBuilder::Build(tableau->roots),
                                         mode == LoadSceneMode::Additive);
        _progress = 1;
        _end.SetResult(scene);
    } catch (...) {
        // Progress stays at 0 if reading failed and at `ReadyProgress` if a later step did.
        _end.SetException(std::current_exception());
    }
}

Task<> UnloadScene(Ref<Scene> scene) {
    co_await ScenesPhase();
    World::Instance().RemoveScene(scene);
}

}  // namespace orvale
