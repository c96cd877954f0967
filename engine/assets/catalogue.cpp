/*
 * Maps addresses to files in mounted folders or among downloads, and loads each as a shared asset.
 * `Load` resolves the alias, looks for a living asset of that type, and only then locates the file
 * and runs the type's loader, which may come back here through `Links` for what it depends on.
 * `_mutex` guards the tables but is not held while a loader runs, so threads can load side by
 * side.
 */
#include "engine/assets/catalogue.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/base/finally.h"
#include "engine/system/file_system.h"
#include "engine/tasks/background.h"

namespace orvale {
namespace {

namespace fs = std::filesystem;

// What a folder's optional "catalogue.json" holds: other names for addresses, and lists of address
// prefixes under a label.
struct Manifest {
    std::map<std::string, std::string> aliases;
    std::map<std::string, std::vector<std::string>> labels;

    ORVALE_RECORD(Manifest, aliases, labels)
};

struct Encoding {
    const char* addressed;
    const char* stored;
};
// Addresses use the first extension even where the file on disk has the second.
constexpr std::array Encodings{Encoding{".png", ".webp"}, Encoding{".wav", ".opus"}};

// The member pointers choose the direction: from `addressed` to `stored`, "Lamp.png" becomes
// "Lamp.webp". Other extensions pass through unchanged.
fs::path Recode(fs::path path, const char* Encoding::* from, const char* Encoding::* to) {
    for (const Encoding& encoding : Encodings) {
        if (path.extension() == encoding.*from) return path.replace_extension(encoding.*to);
    }
    return path;
}

bool StaysInside(const fs::path& path) {
    // Compares whole parts of the path, so "a..b" is fine while "a/../b" is refused.
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

/// The addresses that this thread is in the middle of loading, outermost first.
thread_local std::vector<std::string> loading;

}  // namespace

void Catalogue::Mount(const fs::path& folder) {
    const fs::path file = folder / "catalogue.json";
    // Read before the lock is taken and before anything changes, so a manifest that cannot be
    // parsed leaves the catalogue as it was.
    auto manifest = fs::exists(file) ? DataNode::Parse(FileSystem().Read(file), file).As<Manifest>() : Manifest();

    const std::lock_guard lock(_mutex);
    // The latest folder goes on top, and its files hide those of the same address below.
    _foldersTopFirst.insert(_foldersTopFirst.begin(), folder);
    for (auto& [alias, address] : manifest.aliases) _aliases[alias] = std::move(address);
    // A label named again gets the new list instead of adding to the old one.
    for (auto& [label, prefixes] : manifest.labels) _labels[label] = std::move(prefixes);
}

void Catalogue::SetDownloaded(std::map<std::string, fs::path> files) {
    const std::lock_guard lock(_mutex);
    _downloaded = std::move(files);
}

std::string Catalogue::AddressOf(const fs::path& stored) {
    return Recode(stored, &Encoding::stored, &Encoding::addressed);
}

std::optional<fs::path> Catalogue::Locate(const std::string& address) const {
    const fs::path path = Unalias(address);
    if (!StaysInside(path)) return std::nullopt;

    const std::lock_guard lock(_mutex);
    std::error_code unreadable;
    const auto downloaded = _downloaded.find(AddressOf(path));
    for (const fs::path& folder : _foldersTopFirst) {
        // Downloads rank just above the bottom folder: they replace what it holds, but a file in a
        // folder mounted over it still wins.
        if (&folder == &_foldersTopFirst.back() && downloaded != _downloaded.end()) return downloaded->second;
        // The file under its addressed name is tried before the stored form.
        for (const fs::path& file : {path, Recode(path, &Encoding::addressed, &Encoding::stored)}) {
            if (fs::is_regular_file(folder / file, unreadable)) return folder / file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Catalogue::List(const std::string& prefix) const {
    if (!StaysInside(prefix)) return {};

    const std::lock_guard lock(_mutex);
    // The set drops addresses found in more than one folder and puts the result in order.
    std::set<std::string> addresses;
    std::error_code absent;
    for (const fs::path& folder : _foldersTopFirst) {
        // A prefix may end inside a name, so the walk starts at its parent: "ui/Bu" walks "ui" and
        // the test below keeps what starts with "ui/Bu". With the error code, a folder that lacks
        // this directory adds nothing instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(folder / fs::path(prefix).parent_path(), absent)) {
            const std::string address = AddressOf(entry.path().lexically_relative(folder));
            if (entry.is_regular_file() && address.starts_with(prefix)) addresses.insert(address);
        }
    }
    for (const auto& [address, file] : _downloaded) {
        if (address.starts_with(prefix)) addresses.insert(address);
    }
    return {addresses.begin(), addresses.end()};
}

// `List` locks `_mutex` again on the same thread, so the mutex has to be a recursive one.
// Addresses come in the order of the label's prefixes, and one that two prefixes cover appears
// twice.
std::vector<std::string> Catalogue::Labelled(const std::string& label) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> addresses;
    if (const auto prefixes = _labels.find(label); prefixes != _labels.end()) {
        for (const std::string& prefix : prefixes->second)
            std::ranges::move(List(prefix), std::back_inserter(addresses));
    }
    return addresses;
}

// Null tells an unknown label from one that lists no prefixes.
std::optional<std::vector<std::string>> Catalogue::PrefixesOf(const std::string& label) const {
    const std::lock_guard lock(_mutex);
    const auto prefixes = _labels.find(label);
    if (prefixes == _labels.end()) return std::nullopt;
    return prefixes->second;
}

DataLinks Catalogue::Links() {
    // The function holds `this`, so the catalogue must outlive every document that carries these
    // links.
    return {.loadAsset = [this](const AssetType& type, const std::string& address) { return Load(type, address); }};
}

std::shared_ptr<void> Catalogue::Load(const AssetType& type, const std::string& address) {
    // Keyed by the address behind the alias, so both names share one asset. Another type at the
    // same address is a separate entry.
    const Key key(type.id, Unalias(address));
    if (auto asset = FindLoaded(key)) return asset;

    const auto path = Locate(address);
    if (!path) throw DataError(address, "the catalogue has no such address");
    // The type is part of the step, so a loader may load its own address as another type without
    // this counting as a cycle.
    const std::string step = key.second + type.id.name();
    if (std::ranges::count(loading, step)) throw DataError(address, "it depends on itself");
    loading.push_back(step);
    // Leaves the step when the loader throws as well; otherwise the next try on this thread would
    // look like a cycle.
    const Finally leave([] { loading.pop_back(); });

    std::shared_ptr<void> asset;
    try {
        asset = type.load(AssetFile{key.second, *path, *this});
    } catch (const DataError&) {
        // A `DataError` goes on unchanged, and other exceptions are wrapped to name the address.
        throw;
    } catch (const std::exception& error) {
        throw DataError(address, error.what());
    }

    // Another thread may have loaded it meanwhile; everyone must get the same one.
    const std::lock_guard lock(_mutex);
    if (auto first = FindLoaded(key)) return first;
    _loaded[key] = asset;
    ++_loadCount;
    return asset;
}

Task<std::shared_ptr<void>> Catalogue::LoadAsync(const AssetType* type, std::string address) {
    auto asset = FindLoaded({type->id, Unalias(address)});
    // The lambda refers to `asset` and the parameters, which live in the coroutine's frame while
    // it waits. `type` is only a pointer, so what it points to must last until the load is done.
    if (!asset) co_await RunInBackground([&] { asset = Load(*type, address); });
    co_return asset;
}

std::shared_ptr<void> Catalogue::FindLoaded(const Key& key) const {
    const std::lock_guard lock(_mutex);
    const auto entry = _loaded.find(key);
    // The table does not keep assets alive. Once the last holder lets go this gives null, and
    // `Load` reads the file again.
    return entry == _loaded.end() ? nullptr : entry->second.lock();
}

std::vector<std::shared_ptr<void>> Catalogue::Loaded(std::type_index type) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::shared_ptr<void>> assets;
    for (const auto& [key, asset] : _loaded) {
        if (key.first != type) continue;
        // Locking once both tests the asset and takes a share, so it cannot vanish in between.
        if (auto held = asset.lock()) assets.push_back(std::move(held));
    }
    return assets;
}

std::string Catalogue::Unalias(const std::string& address) const {
    const std::lock_guard lock(_mutex);
    const auto alias = _aliases.find(address);
    // Follows one step only: an alias that leads to another alias is not resolved further.
    return alias == _aliases.end() ? address : alias->second;
}

}  // namespace orvale
