#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "engine/assets/catalogue.h"
#include "engine/base/ordered_map.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_loading.h"
#include "framework/core/assets/atlas.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/text/string_ex.h"

namespace orvale {

struct Sprite;

/// A scene loaded by address; empty when the load failed.
struct SceneInstance {
    Ref<Scene> scene;

    bool IsValid() const { return static_cast<bool>(scene); }
};

/// An estimate that counts every listed asset as one megabyte; only `remainingBytes` is exact.
struct DetailedDownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    int64_t remainingBytes = 0;

    bool operator==(const DetailedDownloadStatus&) const = default;
};

/// The framework's one way to the catalogue: assets, scenes and downloads, by address or by label.
///
/// What it loads it keeps, in the normal cache until the end of a shift or in the static one for the whole run. A load
/// takes at least a frame. Nothing here throws: a failure is one line in the log and an empty, false or -1 result.
class AddressableManager final : public Singleton<AddressableManager> {
public:
    using Addresses = std::vector<std::string>;
    using OnProgress = std::function<void(float)>;
    using OnText = std::function<void(const std::string&)>;

    template <class T>
    using Assets = std::vector<Asset<T>>;

    static constexpr const char* RemoteLabel = "remote";

    /// Joins the parts with nothing between them.
    static std::string CreateAddress(const auto&... paths) { return (std::string() + ... + std::string(paths)); }

    bool IsInitialize() const { return _isInitialize; }

    /// One address is cached as one type: asking for it as another fails until it is released.
    template <class T>
    Task<Asset<T>> LoadAssetAsync(std::string address, bool isStatic = false) {
        return LoadCached<T>(StringEx::NormalizePath(address), isStatic, AssetFailure);
    }

    /// One entry for each address, empty where it failed.
    template <class T>
    Task<Assets<T>> LoadAssetsAsync(Addresses addresses, bool isStatic = false);

    /// What bears the label but does not load as a `T` is logged and left out.
    template <class T>
    Task<Assets<T>> LoadAssetsByLabelAsync(std::string label, bool isStatic = false);

    template <class T>
    Task<std::optional<Assets<T>>> LoadAtlasAssetAsync(std::string address, bool isStatic = false) {
        return LoadAtlas<T>(std::move(address), isStatic, "Failed to load atlas asset at ");
    }
    Task<std::optional<Assets<Sprite>>> LoadPackingAssetAsync(std::string address, bool isStatic = false);

    /// `address` is a cache key as it stands, not normalised.
    void Dispose(const std::string& address, bool isStatic = false);

    /// Empties the normal cache, and with `isStatic` the static one too.
    void DisposeAll(bool isStatic = false);

    /// The caller keeps the scene and unloads it; nothing is cached.
    Task<SceneInstance> LoadSceneAsync(std::string address, LoadSceneMode mode, bool isStatic = false);

    /// `mode` is for the first scene; the others are added to it.
    Task<std::vector<SceneInstance>> LoadScenesAsync(Addresses addresses, LoadSceneMode mode, bool isStatic = false);

    /// The first scene that bears the label, loaded once for as long as it stays loaded and cached.
    Task<std::vector<SceneInstance>> LoadScenesByLabelAsync(std::string label, LoadSceneMode mode,
                                                            bool isStatic = false);
    Task<> PreloadSceneAsync(std::string address, LoadSceneMode mode, bool isStatic = false);
    Task<> ActivatePreloadedSceneAsync(std::string address);
    Task<bool> UnloadSceneAsync(SceneInstance instance);

    void SetMaxCacheSize(int64_t maxCacheSize);
    Task<bool> UpdateCatalogsAsync();

    /// The bytes still to download.
    Task<int64_t> GetDownloadSizeAsync(std::string address);
    Task<int64_t> GetDownloadSizeByLabelAsync(std::string label);
    Task<int64_t> GetDownloadSizesAsync(Addresses addresses);

    /// Also -1 when the catalogue lists nothing.
    Task<int64_t> GetAllAssetsDownloadSizeAsync();
    Task<DetailedDownloadStatus> GetDetailedDownloadStatusAsync();
    Task<OrderedMap<std::string, int64_t>> GetDownloadStatusByLabelsAsync(std::vector<std::string> labels);
    Task<std::optional<Addresses>> GetAllAssetPrimaryKeyAsync();

    /// `onProgress` is called once a frame, and with exactly 1 only on success.
    Task<bool> DownloadDependenciesAsync(std::string address, OnProgress onProgress = {});
    Task<bool> DownloadDependenciesByLabelAsync(std::string label, OnProgress onProgress = {});
    Task<bool> DownloadDependenciesListAsync(Addresses addresses, OnProgress onProgress = {},
                                             OnText onItemComplete = {});

    /// Downloads what the label needs or, when it needs nothing, everything listed.
    Task<bool> DownloadAllRemoteAssetsAsync(std::string downloadLabel = RemoteLabel, OnProgress onProgress = {},
                                            OnText onStatusMessage = {});

    Task<bool> ClearDependencyCacheByLabelAsync(std::string label);

    /// `DisposeAll`, and then removes every download.
    void ClearCache(bool isStatic = false);

private:
    using Cache = std::map<std::string, std::any>;

    static constexpr const char* AssetFailure = "Failed to load addressable asset at ";

    void Initialize() override;

    static void Info(std::string_view message);

    /// Logs what failed, why, and on a line of its own where.
    static void LogFailure(std::string_view what, const std::exception& error,
                           std::source_location place = std::source_location::current());

    /// Waits at least a frame for the operation, and words its failure as the log lines give it.
    static Task<> WaitFor(Task<> operation, std::string_view kind = "asset");

    template <class T>
    static Task<T> GetAsset(Task<T> operation) {
        co_await WaitFor(operation);
        co_return operation.Result();
    }

    /// The static cache first. Throws when the key is cached as something else.
    template <class Handle>
    std::optional<Handle> TryGetCacheHandle(const std::string& key) const {
        const std::any* handle = FindCacheHandle(key, typeid(Handle));
        return handle ? std::optional(std::any_cast<Handle>(*handle)) : std::nullopt;
    }
    const std::any* FindCacheHandle(const std::string& key, const std::type_info& type) const;
    void AddCacheHandle(const std::string& key, std::any handle, bool isStatic);

    template <class T>
    Task<Asset<T>> LoadCached(std::string address, bool isStatic, std::string failure);

    template <class T>
    Task<std::optional<Assets<T>>> LoadAtlas(std::string address, bool isStatic, std::string failure);

    static Task<SceneInstance> GetSceneInstanceAndActivate(Task<Ref<Scene>> load);
    static Task<int64_t> QueryDownloadSize(Addresses keys, std::string failure);
    static Task<bool> DownloadKey(std::string key, OnProgress onProgress, std::string name, std::string failure);

    Cache _cacheHandle;
    Cache _staticCacheHandle;
    bool _isInitialize = false;
};

template <class T>
Task<Asset<T>> AddressableManager::LoadCached(std::string address, bool isStatic, std::string failure) {
    try {
        if (const auto cached = TryGetCacheHandle<Task<Asset<T>>>(address)) co_return co_await GetAsset(*cached);
        const Task<Asset<T>> handle = Catalogue::Instance().LoadAsync<T>(address);
        const Asset<T> asset = co_await GetAsset(handle);
        if (asset) AddCacheHandle(address, handle, isStatic);
        co_return asset;
    } catch (const std::exception& error) {
        LogFailure(failure + address, error);
        co_return nullptr;
    }
}

template <class T>
auto AddressableManager::LoadAtlas(std::string address, bool isStatic, std::string failure)
    -> Task<std::optional<Assets<T>>> {
    const auto atlas = co_await LoadCached<Atlas<T>>(StringEx::NormalizePath(address), isStatic, failure);
    co_return atlas ? std::optional(atlas->assets) : std::nullopt;
}

template <class T>
auto AddressableManager::LoadAssetsAsync(Addresses addresses, bool isStatic) -> Task<Assets<T>> {
    Assets<T> assets;
    for (const std::string& address : addresses) assets.push_back(co_await LoadAssetAsync<T>(address, isStatic));
    co_return assets;
}

template <class T>
auto AddressableManager::LoadAssetsByLabelAsync(std::string label, bool isStatic) -> Task<Assets<T>> {
    const std::string key = CreateAddress("label_", label, "_assets_", TypeName<T>());
    const auto cached = TryGetCacheHandle<Assets<T>>(key);
    co_await WaitFor({});
    if (cached) co_return *cached;

    Assets<T> assets;
    for (const std::string& address : Catalogue::Instance().Labelled(label)) {
        try {
            assets.push_back(co_await GetAsset(Catalogue::Instance().LoadAsync<T>(address)));
        } catch (const std::exception& error) {
            LogFailure("Failed to load assets by label " + label, error);
        }
    }
    if (!assets.empty()) AddCacheHandle(key, assets, isStatic);
    co_return assets;
}

}  // namespace orvale
