/*
 * Keeps the list of remote bundles, fetches those that keys ask for, and tells `Catalogue` which
 * files are at hand. `_bundles` is the catalogue in use, and `_update` is one that was fetched but
 * not yet applied. `Open` has to come first, since it creates the cache. `Download` then goes
 * through `Fetch`, which ensures a catalogue, works out the needed and missing bundles, makes room
 * and waits frame by frame. Changes to the cache or the catalogue in use are followed by
 * `ShowCached`, so that `Catalogue` follows the files on disk.
 */
#include "engine/http/remote_catalogue.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/base/finally.h"
#include "engine/http/http_client.h"
#include "engine/http/private/bundle_cache.h"
#include "engine/http/private/bundle_downloads.h"
#include "engine/system/file_system.h"
#include "engine/tasks/wait.h"

namespace orvale {

using protocol::Bundle;

namespace {

std::vector<std::string> RemotePrefixes() {
    return Catalogue::Instance().PrefixesOf(std::string(protocol::RemoteLabel)).value_or(std::vector<std::string>());
}

bool IsUnder(const std::string& name, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes, [&](const auto& prefix) { return name.starts_with(prefix); });
}

/// A server has no say over the rest of the content.
std::vector<Bundle> ReadRemotePart(std::string_view json) {
    auto bundles = protocol::ReadCatalogue(json);
    // Bundles whose names lie outside the remote prefixes are dropped here, both from the stored
    // file and from an answer.
    std::erase_if(bundles,
                  [prefixes = RemotePrefixes()](const Bundle& bundle) { return !IsUnder(bundle.name, prefixes); });
    return bundles;
}

// A label yields its own prefixes. Anything else is taken as an address and yields the remote
// prefixes that cover it.
std::vector<std::string> PrefixesNeededBy(const std::string& key) {
    const auto& catalogue = Catalogue::Instance();
    if (auto labelled = catalogue.PrefixesOf(key)) return std::move(*labelled);

    auto covering = RemotePrefixes();
    std::erase_if(covering,
                  [address = catalogue.Unalias(key)](const auto& prefix) { return !address.starts_with(prefix); });
    // No covering prefix is fine for content that `Catalogue` can locate: the result is empty and
    // nothing is downloaded. The remote label itself may also have no prefixes. Only a key that is
    // none of these is an error.
    if (covering.empty() && key != protocol::RemoteLabel && !catalogue.Locate(key)) {
        throw std::runtime_error(fmt::format("The catalogue has no label or address {}", key));
    }
    return covering;
}

BundleCache::Digests DigestsOf(const std::vector<Bundle>& bundles) {
    BundleCache::Digests digests;
    for (const auto& bundle : bundles) digests.insert(bundle.digest);
    return digests;
}

std::int64_t SizeOf(const std::vector<Bundle>& bundles) {
    std::int64_t size = 0;
    for (const auto& bundle : bundles) size += bundle.size;
    return size;
}

}  // namespace

RemoteCatalogue::RemoteCatalogue() = default;

// Defined here because destroying the `unique_ptr` needs the complete `BundleCache`, which the
// header only declares.
RemoteCatalogue::~RemoteCatalogue() = default;

void RemoteCatalogue::Open(const std::filesystem::path& cacheFolder) {
    _catalogueFile = cacheFolder / "catalogue.json";
    _cache = std::make_unique<BundleCache>(cacheFolder);
    try {
        if (const auto& files = Service<FileSystem>(); files.Exists(_catalogueFile)) {
            _bundles = ReadRemotePart(files.Read(_catalogueFile));
        }
    } catch (const std::exception& error) {
        // An unreadable file leaves `_bundles` unset, which makes `EnsureCatalogue` ask the server
        // later.
        Log::Warning(fmt::format("{} will be fetched again: {}", _catalogueFile.string(), error.what()));
    }
    ShowCached();
}

Task<bool> RemoteCatalogue::CheckForUpdate() {
    if (!_cache) co_return false;
    const auto response = co_await HttpClient::Instance().Send(
        RequestFor(protocol::CataloguePath, {.maxBytes = static_cast<std::int64_t>(protocol::MaxCatalogueBytes)}));
    if (!response.IsSuccess()) throw std::runtime_error("The catalogue could not be fetched: " + response.error);
    _update = ReadRemotePart(response.text);
    // An unset `_bundles` differs even from an empty list, so a first answer without bundles still
    // counts as an update and gets applied.
    co_return _update != _bundles;
}

void RemoteCatalogue::ApplyUpdate() {
    if (!_update) return;
    // The file is replaced first. If that throws, the catalogue in use and the pending update both
    // stay as they were.
    Service<FileSystem>().Replace(_catalogueFile, protocol::WriteCatalogue(*_update));
    _bundles = std::exchange(_update, std::nullopt);
    // `Catalogue` has to let go of the old files before the next line removes them.
    ShowCached();
    _cache->RemoveAllBut(DigestsOf(*_bundles));
}

std::vector<std::string> RemoteCatalogue::Addresses() const {
    std::set<std::string> addresses;
    // The set sorts the addresses and drops duplicates.
    for (const auto& bundle : _bundles.value_or(Bundles())) addresses.insert(Catalogue::AddressOf(bundle.name));
    return {addresses.begin(), addresses.end()};
}

Task<std::int64_t> RemoteCatalogue::DownloadSize(Keys keys) {
    co_await EnsureCatalogue();
    co_return SizeOf(Missing(Needed(keys)));
}

ContentDownload RemoteCatalogue::Download(Keys keys) {
    // Shared by the caller and the coroutine, so either may outlive the other.
    const auto progress = std::make_shared<float>(0);
    return {Fetch(std::move(keys), progress), progress};
}

void RemoteCatalogue::RemoveFromCache(const Keys& keys) {
    // Runs on leaving the scope, so what is left gets shown even if a removal throws partway.
    const Finally show([this] { ShowCached(); });
    // Names with the same bytes share a file, so other addresses may lose theirs as well.
    for (const auto& bundle : Needed(keys)) _cache->Remove(bundle);
}

void RemoteCatalogue::ClearCache() {
    const Finally show([this] { ShowCached(); });
    if (_cache) _cache->RemoveAllBut({});
}

Task<> RemoteCatalogue::EnsureCatalogue() {
    // Before `Open` the check gives false, so `_bundles` stays unset and nothing is needed.
    if (!_bundles && co_await CheckForUpdate()) ApplyUpdate();
}

Task<> RemoteCatalogue::Fetch(Keys keys, std::shared_ptr<float> progress) {
    co_await EnsureCatalogue();
    const auto needed = Needed(keys);
    if (const auto missing = Missing(needed); !missing.empty()) {
        // Declared before `downloads`, so it runs after their destructor and also shows the
        // bundles that arrived before a failure.
        const Finally show([this] { ShowCached(); });
        // Room is made in advance: with a limit of 100 and 30 missing, at most 70 may stay. The
        // needed bundles already in the cache are protected from removal.
        if (!_cache->ShrinkTo(_maxCacheSize - SizeOf(missing), DigestsOf(needed))) {
            throw std::runtime_error("The download does not fit in the cache");
        }
        // Shrinking may have removed files, and the coroutine is about to wait for frames in which
        // others could load them.
        ShowCached();

        BundleDownloads downloads(*_cache);
        for (const auto& bundle : missing) {
            const auto path = std::string(protocol::BundlePathPrefix) + bundle.digest;
            // The listed size is also the limit, so an oversized answer is cut off before its
            // digest is ever compared.
            const auto request = RequestFor(path, {.maxBytes = bundle.size, .saveTo = _cache->NewDraft()});
            downloads.Add(bundle, HttpClient::Instance().Start(request));
        }
        while (!downloads.Collect()) {
            *progress = downloads.Progress();
            co_await NextFrame();
        }
    }
    *progress = 1;
}

RemoteCatalogue::Bundles RemoteCatalogue::Needed(const Keys& keys) const {
    std::vector<std::string> prefixes;
    for (const auto& key : keys) std::ranges::move(PrefixesNeededBy(key), std::back_inserter(prefixes));

    // Files with the same bytes share one bundle.
    BundleCache::Digests taken;
    Bundles needed;
    for (const auto& bundle : _bundles.value_or(Bundles())) {
        // The name is tested first. Otherwise a bundle outside the prefixes would claim the digest
        // and hide a needed one with the same bytes.
        if (IsUnder(bundle.name, prefixes) && taken.insert(bundle.digest).second) needed.push_back(bundle);
    }
    return needed;
}

RemoteCatalogue::Bundles RemoteCatalogue::Missing(Bundles bundles) const {
    // `_cache` may be null before `Open`, but the list is then empty and this predicate never
    // runs.
    std::erase_if(bundles, [this](const Bundle& bundle) { return _cache->Has(bundle); });
    return bundles;
}

HttpRequest RemoteCatalogue::RequestFor(std::string_view path, HttpRequest request) const {
    request.url = HttpClient::Instance().ServerOrigin() + std::string(path);
    // The hook comes last, so it sees the final URL and its changes stand.
    if (requestHook) requestHook(request);
    return request;
}

void RemoteCatalogue::ShowCached() const {
    std::map<std::string, std::filesystem::path> files;
    for (const auto& bundle : _bundles.value_or(Bundles())) {
        // Looked up by digest, so every name that shares a cached file gets its own entry.
        if (_cache->Has(bundle)) files[Catalogue::AddressOf(bundle.name)] = _cache->FileOf(bundle);
    }
    Catalogue::Instance().SetDownloaded(std::move(files));
}

}  // namespace orvale
