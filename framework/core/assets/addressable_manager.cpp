/*
 * Holds the parts of the asset manager that do not depend on the asset type: setup, the two handle
 * caches, logging and the common wait. The templated loads look up a handle with
 * `FindCacheHandle`, await it through `WaitFor` and store it with `AddCacheHandle`.
 */
#include "framework/core/assets/addressable_manager.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/tasks/wait.h"
#include "framework/core/assets/byte_size.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

void AddressableManager::Initialize() {
    SetMaxCacheSize(ByteSize::BytesPerGB);
    // The catalogue is mounted before any manager exists, so there is nothing to wait for.
    _isInitialize = true;
    Info("初期化完了");
}

auto AddressableManager::LoadPackingAssetAsync(std::string address, bool isStatic)
    -> Task<std::optional<Assets<Sprite>>> {
    return LoadAtlas<Sprite>(std::move(address), isStatic, AssetFailure);
}

void AddressableManager::Dispose(const std::string& address, bool isStatic) {
    // At most one entry goes per call: when the static cache had the address, the normal cache is
    // not touched.
    const bool wasCached = (isStatic && _staticCacheHandle.erase(address)) || _cacheHandle.erase(address);
    if (!wasCached) Info(fmt::format("Address {} not found in cache.", address));
}

void AddressableManager::DisposeAll(bool isStatic) {
    if (isStatic) _staticCacheHandle.clear();
    _cacheHandle.clear();
}

void AddressableManager::Info(std::string_view message) {
    CustomLogger::Info("FrameworkInfo", "AddressableManager", message);
}

// The default for `place` is evaluated at the call, so the log names the calling function.
void AddressableManager::LogFailure(std::string_view what, const std::exception& error, std::source_location place) {
    Info(fmt::format("{}: {}\n  at {}", what, error.what(), place.function_name()));
}

Task<> AddressableManager::WaitFor(Task<> operation, std::string_view kind) {
    // Comes before the operation is looked at, so a finished or cached one takes a frame too.
    co_await NextFrame();
    try {
        co_await operation;
    } catch (const std::exception& error) {
        const std::string_view message = error.what();
        throw std::runtime_error(
            fmt::format("Failed to load addressable {}. Error: {}", kind, message.empty() ? "Unknown error" : message));
    }
}

const std::any* AddressableManager::FindCacheHandle(const std::string& key, const std::type_info& type) const {
    for (const Cache* cache : {&_staticCacheHandle, &_cacheHandle}) {
        const auto entry = cache->find(key);
        if (entry == cache->end()) continue;
        // The first entry found decides: a static entry of another type throws even if the normal
        // cache holds the right one.
        if (entry->second.type() != type) throw std::runtime_error("It is already cached as another type.");
        return &entry->second;
    }
    return nullptr;
}

void AddressableManager::AddCacheHandle(const std::string& key, std::any handle, bool isStatic) {
    // Two overlapping loads of one address can both miss the cache; the later then replaces the
    // handle of the earlier. The other cache is not checked.
    const bool isNew = (isStatic ? _staticCacheHandle : _cacheHandle).insert_or_assign(key, std::move(handle)).second;
    if (!isNew)
        Info((isStatic ? "Replacing existing static cache handle: " : "Replacing existing cache handle: ") + key);
}

}  // namespace orvale
