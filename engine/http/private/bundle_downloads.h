#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/http/http_transfer.h"
#include "engine/http/private/bundle_cache.h"

namespace orvale {

/// Bundles on their way into the cache. Destroying it abandons those that have not got there.
class BundleDownloads {
public:
    explicit BundleDownloads(const BundleCache& cache) : _cache(cache) {}
    BundleDownloads(const BundleDownloads&) = delete;
    ~BundleDownloads();

    /// The transfer must save to one of the cache's drafts.
    void Add(protocol::Bundle bundle, std::shared_ptr<HttpTransfer> transfer);

    /// Verifies and keeps what has arrived, and gives true once that is everything.
    /// Throws `std::runtime_error` for a bundle that failed or is not what its digest says.
    bool Collect();
    float Progress() const;

private:
    struct Item {
        protocol::Bundle bundle;
        std::shared_ptr<HttpTransfer> transfer;
    };

    const BundleCache& _cache;
    std::vector<Item> _underWay;
    std::int64_t _totalBytes = 0;
    std::int64_t _keptBytes = 0;
};

}  // namespace orvale
