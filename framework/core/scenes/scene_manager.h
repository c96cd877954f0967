#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "framework/core/collections/fixed_stack.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/scenes/scene_data.h"

namespace orvale {

/// The one way to change scenes. It carries a record to the next scene, can cover the change, and can go back.
class SceneManager final : public Singleton<SceneManager> {
public:
    static constexpr int StackSize = 50;
    static constexpr float FadeDuration = 0.5f;

    /// In the order they run. A load without the cover runs only the middle two.
    struct LoadActions {
        std::function<void()> transactionStartAtLoadStartAction;
        std::function<void()> transactionCompleteAtLoadStartAction;
        std::function<void()> loadStartAction;
        std::function<void()> loadCompleteAction;
        std::function<void()> transactionStartAtLoadCompleteAction;
        std::function<void()> transactionCompleteAtLoadCompleteAction;
    };

    void SetLoadAction(LoadActions actions) { _actions = std::move(actions); }

    /// `data` can be read from this call on, also by the scene that is being left.
    Task<SceneData> LoadSceneAsync(SceneInfo::Kind kind, HandOver data = {}, bool isTracking = true,
                                   bool isLoadOnly = false, bool isAdditive = false);

    /// The form that the game's scenes use, since each covers and uncovers the screen itself: alone and untracked.
    Task<SceneData> ChangeSceneAsync(SceneInfo::Kind kind, HandOver data = {}) {
        return LoadSceneAsync(kind, std::move(data), false, true, false);
    }

    /// Reads the scene, which then waits for `ActivatePreloadedScene`.
    Task<> PreloadSceneAsync(SceneInfo::Kind kind, HandOver data = {}, bool isTracking = true, bool isLoadOnly = false,
                             bool isAdditive = false);
    void ActivatePreloadedScene();

    /// Returns to the tracked scene that was left last, if any.
    Task<> BackSceneAsync();

    /// Forgets the history.
    void Reset() { _sceneHistory.RemoveAll(); }

    bool IsLoading() const { return _isLoading; }
    bool IsPreload() const { return _isPreload; }

    /// These fail for a scene that is not loaded.
    static Ref<Scene> GetLoadScene(const SceneData& sceneData);
    static Task<> UnloadSceneAdditivelyAsync(std::string name);
    static Task<> UnloadSceneAdditivelyAsync(SceneInfo::Kind kind);
    static Task<> UnloadSceneAdditivelyAsync(const SceneData& sceneData);

    /// The latest scene's record; null when there is none or it is no `T`.
    template <class T>
    std::shared_ptr<T> TryGetData() const {
        return _currentScene.data.As<T>();
    }

    template <class T>
    bool IsData() const {
        return TryGetData<T>() != nullptr;
    }

    /// Throws for a record of another type.
    template <class T>
    std::shared_ptr<T> GetData() const {
        if (_currentScene.data && !IsData<T>())
            throw std::logic_error("The scene's record is no " + TypeName<T>() + ".");
        return TryGetData<T>();
    }

private:
    using LoadingStep = Task<> (SceneManager::*)();

    void Request(SceneInfo::Kind kind, HandOver data, bool isTracking, bool isLoadOnly, bool isAdditive);
    void AddHistory();
    Task<> RunTransitionAsync(LoadingStep loadingAction);
    Task<std::shared_ptr<SceneLoad>> ReadSceneAsync();
    Task<> LoadingAction();
    Task<> PreloadingAction();

    SceneData _currentScene;
    FixedStack<std::optional<SceneData>> _sceneHistory{StackSize};
    LoadActions _actions;
    std::shared_ptr<SceneLoad> _asyncLoad;
    bool _isLoading = false;
    bool _isPreload = false;
};

}  // namespace orvale
