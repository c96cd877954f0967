#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/service.h"
#include "engine/tasks/task.h"

namespace orvale {

/// The service that turns addresses into assets.
///
/// An address is a file's path below a mounted folder, or an alias from that folder's catalogue.json. A ".png" may be
/// stored as ".webp" and a ".wav" as ".opus". Loading an address again gives the same asset for as long as anyone holds
/// it. Failures are `DataError`s. Apart from `Instance` and `LoadAsync`, any thread may call.
class Catalogue {
public:
    static Catalogue& Instance() { return Service<Catalogue>(); }

    /// Lays a folder over those mounted before it.
    void Mount(const std::filesystem::path& folder);

    /// Files, by address, that take the place of the lowest folder's own. Folders laid over that one still win.
    void SetDownloaded(std::map<std::string, std::filesystem::path> files);

    std::string Unalias(const std::string& address) const;
    /// The address of a file with this path below a mounted folder.
    static std::string AddressOf(const std::filesystem::path& stored);
    std::optional<std::filesystem::path> Locate(const std::string& address) const;

    /// The addresses that begin with `prefix`, sorted.
    std::vector<std::string> List(const std::string& prefix) const;

    /// The addresses that bear the label, which catalogue.json gives to address prefixes.
    std::vector<std::string> Labelled(const std::string& label) const;
    /// Nothing for an unknown label.
    std::optional<std::vector<std::string>> PrefixesOf(const std::string& label) const;

    /// Decodes on the calling thread: for loaders, and for the few small things that start-up cannot wait for.
    template <class T>
    Asset<T> Load(const std::string& address) {
        return std::static_pointer_cast<T>(Load(AssetTypeOf<T>, address));
    }

    /// Decodes off the main loop. An asset that is already in memory costs no frame.
    template <class T>
    Task<Asset<T>> LoadAsync(std::string address) {
        co_return std::static_pointer_cast<T>(co_await LoadAsync(&AssetTypeOf<T>, address));
    }

    /// Lets a document name assets by address.
    DataLinks Links();

    /// Every asset of the type that is loaded and still held, in no order.
    template <class T>
    std::vector<Asset<T>> Loaded() const {
        std::vector<Asset<T>> assets;
        for (auto& asset : Loaded(typeid(T))) assets.emplace_back(std::static_pointer_cast<T>(std::move(asset)));
        return assets;
    }

    /// Grows with each asset loaded, so that a caller of `Loaded` can tell when there may be something new.
    std::uint64_t LoadCount() const { return _loadCount; }

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<void> Load(const AssetType& type, const std::string& address);
    Task<std::shared_ptr<void>> LoadAsync(const AssetType* type, std::string address);
    std::shared_ptr<void> FindLoaded(const Key& key) const;
    std::vector<std::shared_ptr<void>> Loaded(std::type_index type) const;

    mutable std::recursive_mutex _mutex;
    std::vector<std::filesystem::path> _foldersTopFirst;
    std::map<std::string, std::filesystem::path> _downloaded;
    std::map<std::string, std::string> _aliases;
    std::map<std::string, std::vector<std::string>> _labels;
    std::map<Key, std::weak_ptr<void>> _loaded;
    std::atomic<std::uint64_t> _loadCount = 0;
};

}  // namespace orvale
