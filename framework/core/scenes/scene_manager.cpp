/*
 * Changes scenes by recording a request in `_currentScene` and then running a transition around a
 * loading step. `LoadSceneAsync` and `BackSceneAsync` read and activate in one go, while a preload
 * splits this: `PreloadSceneAsync` reads, and `ActivatePreloadedScene` later runs the transition.
 * The two halves meet through `_asyncLoad`, which holds the load, and `_isPreload`, which tells
 * that reading is still under way.
 */
#include "framework/core/scenes/scene_manager.h"

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "framework/core/scenes/transition.h"

namespace orvale {
namespace {

/// By value, because an action may replace itself.
void Run(std::function<void()> action) {
    if (action) action();
}

}  // namespace

Task<SceneData> SceneManager::LoadSceneAsync(SceneInfo::Kind kind, HandOver data, bool isTracking, bool isLoadOnly,
                                             bool isAdditive) {
    _isLoading = true;
    // Lowers the flag on every way out, an exception included.
    const Finally end([this] { _isLoading = false; });
    Request(kind, data, isTracking, isLoadOnly, isAdditive);
    co_await RunTransitionAsync(&SceneManager::LoadingAction);
    co_return _currentScene;
}

Task<> SceneManager::PreloadSceneAsync(SceneInfo::Kind kind, HandOver data, bool isTracking, bool isLoadOnly,
                                       bool isAdditive) {
    _isLoading = _isPreload = true;
    // Both flags fall once the scene has been read, even though it is not yet activated.
    const Finally end([this] { _isLoading = _isPreload = false; });
    Request(kind, data, isTracking, isLoadOnly, isAdditive);
    co_await ReadSceneAsync();
}

void SceneManager::ActivatePreloadedScene() {
    // Does nothing if no load was ever started. The cover follows the `isLoadOnly` given to the
    // preload.
    if (_asyncLoad) RunTransitionAsync(&SceneManager::PreloadingAction).Forget();
}

Task<> SceneManager::BackSceneAsync() {
    const auto previous = _sceneHistory.Get();
    if (!previous) co_return;
    // Set directly rather than through `Request`, so the scene being left does not enter the
    // history. The restored one is still tracked, and enters it again when it is left in turn.
    _currentScene = *previous;
    co_await RunTransitionAsync(&SceneManager::LoadingAction);
}

void SceneManager::Request(SceneInfo::Kind kind, HandOver data, bool isTracking, bool isLoadOnly, bool isAdditive) {
    // Must run before the assignment, while `_currentScene` is still the scene being left.
    AddHistory();
    // An additive scene is never tracked, whatever the caller asked for.
    _currentScene = {SceneInfo::GetName(kind),  kind,       std::move(data),
                     isTracking && !isAdditive, isLoadOnly, isAdditive};
}

void SceneManager::AddHistory() {
    if (!_currentScene.isTracking) return;
    const auto newest = _sceneHistory.Get(false);
    // Leaving the same scene twice with equal records keeps one entry. Records whose type has no
    // `==` are equal only if they are the same object.
    const bool isRepeat = newest && newest->name == _currentScene.name && newest->data == _currentScene.data;
    if (!isRepeat) _sceneHistory.Add(_currentScene);
}

Task<> SceneManager::RunTransitionAsync(LoadingStep loadingAction) {
    // Read once, so that a cover put up here is also taken down if `_currentScene` changes during
    // the waits.
    const bool isCovered = !_currentScene.isLoadOnly;
    if (isCovered) {
        Run(_actions.transactionStartAtLoadStartAction);
        co_await Transition::Instance()->FadeInAsync(FadeDuration);
        Run(_actions.transactionCompleteAtLoadStartAction);
    }
    Run(_actions.loadStartAction);
    co_await (this->*loadingAction)();
    Run(_actions.loadCompleteAction);
    if (isCovered) {
        Run(_actions.transactionStartAtLoadCompleteAction);
        co_await Transition::Instance()->FadeOutAsync(FadeDuration);
        Run(_actions.transactionCompleteAtLoadCompleteAction);
    }
}

Task<std::shared_ptr<SceneLoad>> SceneManager::ReadSceneAsync() {
    // The local copy keeps this coroutine on its own load even if a later request replaces
    // `_asyncLoad`.
    const auto load = _asyncLoad = SceneLoad::Start(SceneAddress(_currentScene.name), _currentScene.Mode(), false);
    while (load->Progress() < SceneLoad::ReadyProgress && !load->IsDone()) co_await NextFrame();
    if (load->IsDone()) co_await load->Finished();
    co_return load;
}

Task<> SceneManager::LoadingAction() {
    const auto load = co_await ReadSceneAsync();
    load->AllowActivation();
    co_await WaitUntil([&] { return load->IsDone(); });
    co_await load->Finished();
}

// Activation may be asked for while the preload is still reading, so this waits for the flag to
// fall.
Task<> SceneManager::PreloadingAction() {
    while (_isPreload) co_await NextFrame();
    _asyncLoad->AllowActivation();
}

Ref<Scene> SceneManager::GetLoadScene(const SceneData& sceneData) {
    if (const auto scene = World::Instance().FindScene(sceneData.name)) return scene;
    throw std::runtime_error(sceneData.name + " : シーンのロードに失敗しました。");
}

// The name is taken by value because the coroutine may outlive the caller's text, such as the
// temporary that the overload for a kind passes.
Task<> SceneManager::UnloadSceneAdditivelyAsync(std::string name) {
    const auto scene = World::Instance().FindScene(name);
    if (!scene) throw std::runtime_error(name + " cannot be unloaded, for it is not loaded.");
    co_await UnloadScene(scene);
}

Task<> SceneManager::UnloadSceneAdditivelyAsync(SceneInfo::Kind kind) {
    return UnloadSceneAdditivelyAsync(SceneInfo::GetName(kind));
}

Task<> SceneManager::UnloadSceneAdditivelyAsync(const SceneData& sceneData) {
    return UnloadSceneAdditivelyAsync(sceneData.name);
}

}  // namespace orvale
