/*
 * Loads, preloads, activates and unloads scenes as coroutines. Loading and activation end in
 * GetSceneInstanceAndActivate, which waits for an engine task and wraps its scene.
 * PreloadSceneAsync leaves an entry in the manager's cache, and ActivatePreloadedSceneAsync picks
 * it up under the same normalized address, so a preload has to finish first. Exceptions are caught
 * at the member functions that callers use, logged, and turned into an invalid instance, an empty
 * list or false, so a caller has to check the result.
 */
#include "engine/scene/tableau.h"
#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"

namespace orvale {
namespace {

constexpr const char* SceneFailure = "Failed to load scene at ";

/// A scene whose files are in memory, so that activating it waits for none.
struct PreloadedScene {
    Asset<Tableau> tableau;
    LoadSceneMode mode;
    // Empty until the first activation. The task is then kept, so that a repeated activation waits
    // for the same load and does not start a second one.
    std::optional<Task<Ref<Scene>>> activation;
};

using PreloadHandle = std::shared_ptr<PreloadedScene>;

// Takes the first address with the right ending, in the order the catalogue gives, and ignores
// other assets under the label. When none matches, the exception ends up in the catch block of
// LoadScenesByLabelAsync.
Task<Ref<Scene>> LoadFirstLabelled(std::string label, LoadSceneMode mode) {
    for (const std::string& address : Catalogue::Instance().Labelled(label)) {
        if (address.ends_with(".tableau")) co_return co_await LoadScene(address, mode);
    }
    throw DataError(label, "no scene bears this label");
}

}  // namespace

Task<SceneInstance> AddressableManager::GetSceneInstanceAndActivate(Task<Ref<Scene>> load) {
    co_await WaitFor(load, "scene");
    co_return SceneInstance{load.Result()};
}

Task<SceneInstance> AddressableManager::LoadSceneAsync(std::string address, LoadSceneMode mode, bool /*isStatic*/) {
    address = StringEx::NormalizePath(address);
    try {
        // Awaiting inside the try block matters: if the task were handed back unawaited, its
        // exception would surface in the caller and miss this handler.
        co_return co_await GetSceneInstanceAndActivate(LoadScene(address, mode));
    } catch (const std::exception& error) {
        LogFailure(SceneFailure + address, error);
        co_return SceneInstance();
    }
}

Task<std::vector<SceneInstance>> AddressableManager::LoadScenesAsync(Addresses addresses, LoadSceneMode mode,
                                                                     bool /*isStatic*/) {
    std::vector<SceneInstance> instances;
    for (const std::string& address : addresses) {
        // The first scene gets the caller's mode and the later ones are additive, so they join it
        // and do not replace it. Each load is awaited before the next starts. A failed one still
        // adds its invalid instance, which keeps results and addresses in step.
        instances.push_back(co_await LoadSceneAsync(address, std::exchange(mode, LoadSceneMode::Additive)));
    }
    co_return instances;
}

Task<std::vector<SceneInstance>> AddressableManager::LoadScenesByLabelAsync(std::string label, LoadSceneMode mode,
                                                                            bool isStatic) {
    const std::string key = CreateAddress("label_", label, "_scenes");
    try {
        auto instance = TryGetCacheHandle<SceneInstance>(key);
        // A cached instance may have become invalid since it was stored, and is then loaded and
        // cached anew. While it is valid, it is returned without a load and `mode` has no effect.
        if (!instance || !instance->IsValid()) {
            instance = co_await GetSceneInstanceAndActivate(LoadFirstLabelled(label, mode));
            AddCacheHandle(key, *instance, isStatic);
        }
        co_return std::vector{*instance};
    } catch (const std::exception& error) {
        LogFailure("Failed to load scenes by label " + label, error);
        co_return std::vector<SceneInstance>();
    }
}

Task<> AddressableManager::PreloadSceneAsync(std::string address, LoadSceneMode mode, bool isStatic) {
    address = StringEx::NormalizePath(address);
    try {
        // An address that is already preloaded keeps its first entry, mode included; the call just
        // waits a frame.
        if (TryGetCacheHandle<PreloadHandle>(address)) co_return co_await NextFrame();
        const auto load = Catalogue::Instance().LoadAsync<Tableau>(address);
        co_await WaitFor(load, "scene");
        // Stored after the wait, so an activation cannot find an entry whose tableau is still
        // loading.
        AddCacheHandle(address, std::make_shared<PreloadedScene>(load.Result(), mode), isStatic);
    } catch (const std::exception& error) {
        LogFailure(SceneFailure + address, error);
    }
}

Task<> AddressableManager::ActivatePreloadedSceneAsync(std::string address) {
    address = StringEx::NormalizePath(address);
    try {
        // The local shared pointer keeps the entry alive while this coroutine is suspended, even
        // if the cache drops its own.
        const PreloadHandle preloaded = TryGetCacheHandle<PreloadHandle>(address).value_or(nullptr);
        if (!preloaded) throw std::runtime_error("addressable load error.");
        if (!preloaded->activation) preloaded->activation = LoadScene(address, preloaded->mode);
        co_await GetSceneInstanceAndActivate(*preloaded->activation);
    } catch (const std::exception& error) {
        LogFailure(SceneFailure + address, error);
    }
}

Task<bool> AddressableManager::UnloadSceneAsync(SceneInstance instance) {
    if (!instance.IsValid()) {
        Info("Scene instance is not valid");
        co_return false;
    }
    try {
        co_await UnloadScene(instance.scene);
        // Success is judged by the instance having turned invalid, not by the call having
        // returned.
        if (!instance.IsValid()) co_return true;
        Info("Failed to unload scene");
    } catch (const std::exception& error) {
        LogFailure("Failed to unload scene", error);
    }
    co_return false;
}

}  // namespace orvale
