#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/http/http_request.h"
#include "engine/tasks/task.h"
#include "protocol/content_catalogue.h"

namespace orvale {

class BundleCache;

/// A download under way. It goes on whether or not this is kept.
struct ContentDownload {
    /// Throws `std::runtime_error` if the download fails.
    Task<> task;
    std::shared_ptr<const float> progress;

    /// The part of the missing bytes that has arrived, from 0 to 1.
    float Progress() const { return *progress; }
};

/// The service that fetches the content labelled "remote" from the game's server into a cache, from which the
/// `Catalogue` then loads it in place of the installed copy. A bundle is verified before it enters the cache.
///
/// A key is a label or an address. An address needs everything under the "remote" prefix that covers it, and nothing
/// when none does. Until `Open` is called there is no remote content, and every size is 0.
/// Failures, an unknown key among them, throw `std::runtime_error`.
class RemoteCatalogue {
public:
    using Keys = std::vector<std::string>;

    static RemoteCatalogue& Instance() { return Service<RemoteCatalogue>(); }

    RemoteCatalogue();
    ~RemoteCatalogue();

    /// Takes up what earlier runs left in the folder, without a request. The server is `HttpClient`'s.
    void Open(const std::filesystem::path& cacheFolder);

    /// Whether the server's catalogue differs from the one in use. There is only the one catalogue.
    Task<bool> CheckForUpdate();
    /// Puts to use the catalogue that the last check found, and removes the bundles that it no longer lists.
    void ApplyUpdate();

    /// The addresses that the catalogue in use lists, sorted.
    std::vector<std::string> Addresses() const;

    /// The bytes still missing. This and `Download` first fetch the catalogue if there has never been one.
    Task<std::int64_t> DownloadSize(Keys keys);
    /// Already done when nothing is missing. Bundles that arrived before a failure are kept.
    ContentDownload Download(Keys keys);

    void RemoveFromCache(const Keys& keys);
    void ClearCache();
    /// A download makes room by removing other bundles, and fails if its own would not fit.
    void SetMaxCacheSize(std::int64_t bytes) { _maxCacheSize = bytes; }

    /// Sees, and may change, every request before it is sent.
    std::function<void(HttpRequest&)> requestHook;

private:
    using Bundles = std::vector<protocol::Bundle>;

    Task<> EnsureCatalogue();
    Task<> Fetch(Keys keys, std::shared_ptr<float> progress);
    Bundles Needed(const Keys& keys) const;
    Bundles Missing(Bundles bundles) const;
    HttpRequest RequestFor(std::string_view path, HttpRequest request = {}) const;
    void ShowCached() const;

    std::filesystem::path _catalogueFile;
    std::unique_ptr<BundleCache> _cache;
    std::optional<Bundles> _bundles;
    std::optional<Bundles> _update;
    std::int64_t _maxCacheSize = std::numeric_limits<std::int64_t>::max();
};

}  // namespace orvale
