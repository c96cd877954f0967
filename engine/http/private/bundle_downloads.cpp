/*
 * Tracks bundle transfers from `Add` until `Collect` finds that the digest of the received file
 * matches and moves it into the cache. `Collect` is meant to be called repeatedly. Whatever is
 * still listed on destruction is flagged as aborted and loses its draft.
 */
#include "engine/http/private/bundle_downloads.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace orvale {

BundleDownloads::~BundleDownloads() {
    std::error_code ignored;
    for (const auto& [bundle, transfer] : _underWay) {
        transfer->isAborted = true;
        std::filesystem::remove(transfer->request.saveTo, ignored);
    }
}

void BundleDownloads::Add(protocol::Bundle bundle, std::shared_ptr<HttpTransfer> transfer) {
    _totalBytes += bundle.size;
    _underWay.push_back({std::move(bundle), std::move(transfer)});
}

bool BundleDownloads::Collect() {
    std::optional<std::string> failure;
    for (auto item = _underWay.begin(); item != _underWay.end();) {
        const auto& [bundle, transfer] = *item;
        if (!transfer->IsDone()) {
            ++item;
        } else if (const auto& response = transfer->Response(); response.digest != bundle.digest) {
            // The failure is thrown only after the loop, so that other bundles which arrived are
            // kept first. The failed item stays listed, and its draft goes with the destructor.
            failure = fmt::format("Bundle {}: {}", bundle.digest, response.IsSuccess() ? "wrong hash" : response.error);
            ++item;
        } else {
            _cache.Keep(transfer->request.saveTo, bundle);
            _keptBytes += bundle.size;
            item = _underWay.erase(item);
        }
    }
    if (failure) throw std::runtime_error(*failure);
    return _underWay.empty();
}

float BundleDownloads::Progress() const {
    auto arrived = _keptBytes;
    for (const auto& [bundle, transfer] : _underWay) arrived += std::min(bundle.size, transfer->receivedBytes.load());
    // With nothing to fetch there is no division by zero: the progress is 1.
    return _totalBytes == 0 ? 1 : static_cast<float>(arrived) / static_cast<float>(_totalBytes);
}

}  // namespace orvale
