/*
 * Measures, downloads and clears remote content through `RemoteCatalogue`, and turns exceptions
 * from the awaited work into a log line and a plain result. Size queries meet in
 * `QueryDownloadSize`, and single addresses and labels in `DownloadKey`, which like the list and
 * whole-listing downloads relies on `Download` to poll once a frame. `Download` leaves the closing
 * progress of 1 to its callers, because only they know whether the whole job is done.
 */
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/http/remote_catalogue.h"
#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/assets/byte_size.h"

namespace orvale {
namespace {

// Kept apart from 0, which means that nothing is left to download.
constexpr int64_t UnknownSize = -1;

RemoteCatalogue& Remote() {
    return RemoteCatalogue::Instance();
}

void Tell(const auto& callback, const auto& value) {
    // Callbacks are optional, and calling an empty `std::function` would throw.
    if (callback) callback(value);
}

float Megabytes(int64_t bytes) {
    return ByteSize::ToFloat(bytes, ByteSizeUnit::MB);
}

/// Reports the progress once a frame, and gives whether the download succeeded. The reason for a failure is logged.
Task<bool> Download(RemoteCatalogue::Keys keys, AddressableManager::OnProgress onProgress) {
    const ContentDownload download = Remote().Download(std::move(keys));
    // A download that is already done reports no progress here. An exception from `onProgress` is
    // not caught below but passes to the caller, because only the result is read inside the `try`.
    while (!download.task.IsDone()) {
        Tell(onProgress, download.Progress());
        co_await NextFrame();
    }
    try {
        download.task.Result();
        co_return true;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        co_return false;
    }
}

}  // namespace

void AddressableManager::SetMaxCacheSize(int64_t maxCacheSize) {
    Remote().SetMaxCacheSize(maxCacheSize);
    Info("キャッシュ最大容量を設定: " + ByteSize::ToStringAuto(maxCacheSize));
}

// True also when there was nothing to update; false means that an exception was logged.
Task<bool> AddressableManager::UpdateCatalogsAsync() {
    try {
        if (!co_await Remote().CheckForUpdate()) {
            Info("No catalog updates available");
            co_return true;
        }
        Info("Updating 1 catalogs");
        Remote().ApplyUpdate();
        Info("Catalogs updated successfully and old bundles cleaned");
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("Failed to update catalogs", error);
        co_return false;
    }
}

Task<int64_t> AddressableManager::QueryDownloadSize(Addresses keys, std::string failure) {
    try {
        co_return co_await GetAsset(Remote().DownloadSize(keys));
    } catch (const std::exception& error) {
        LogFailure(failure, error);
        co_return UnknownSize;
    }
}

Task<int64_t> AddressableManager::GetDownloadSizeAsync(std::string address) {
    // Addresses are normalised before they are used as keys; labels are passed on as they stand.
    address = StringEx::NormalizePath(address);
    return QueryDownloadSize({address}, "Failed to get download size for " + address);
}

Task<int64_t> AddressableManager::GetDownloadSizeByLabelAsync(std::string label) {
    return QueryDownloadSize({label}, "Failed to get download size for label " + label);
}

Task<int64_t> AddressableManager::GetDownloadSizesAsync(Addresses addresses) {
    return QueryDownloadSize(StringEx::NormalizePath(addresses), "Failed to get download sizes");
}

Task<int64_t> AddressableManager::GetAllAssetsDownloadSizeAsync() {
    const Addresses listing = Remote().Addresses();
    if (listing.empty()) co_return UnknownSize;
    co_return co_await QueryDownloadSize(listing, "Failed to get all assets download size");
}

Task<DetailedDownloadStatus> AddressableManager::GetDetailedDownloadStatusAsync() {
    const Addresses listing = Remote().Addresses();
    if (listing.empty()) co_return DetailedDownloadStatus();
    const int64_t remaining = co_await QueryDownloadSize(listing, "Failed to get detailed download status");
    // The all-zero status also stands for a failed measurement, so it does not mean that
    // everything is downloaded: a measured listing has a total above 0.
    if (remaining == UnknownSize) co_return DetailedDownloadStatus();
    const int64_t total = std::ssize(listing) * ByteSize::BytesPerMB;
    // With three listed assets and 1 MB remaining, this gives 3 MB in total and 2 MB downloaded.
    // With 5 MB remaining, the difference of -2 MB becomes 0, so the two parts can add up to more
    // than the total.
    co_return DetailedDownloadStatus{total, std::max<int64_t>(total - remaining, 0), remaining};
}

Task<OrderedMap<std::string, int64_t>> AddressableManager::GetDownloadStatusByLabelsAsync(
    std::vector<std::string> labels) {
    OrderedMap<std::string, int64_t> sizes;
    // Labels are measured one after another. One that fails is stored as -1 and does not stop the
    // rest.
    for (const std::string& label : labels) sizes[label] = co_await GetDownloadSizeByLabelAsync(label);
    co_return sizes;
}

auto AddressableManager::GetAllAssetPrimaryKeyAsync() -> Task<std::optional<Addresses>> {
    if (Addresses listing = Remote().Addresses(); !listing.empty()) co_return listing;
    Info("No assets found in catalog");
    co_return std::nullopt;
}

// A failed download comes back from `Download` as false, with its reason already logged; the
// `catch` takes what escapes it, such as an exception from `onProgress`.
Task<bool> AddressableManager::DownloadKey(std::string key, OnProgress onProgress, std::string name,
                                           std::string failure) {
    try {
        if (co_await Download({key}, onProgress)) {
            Tell(onProgress, 1.f);
            co_return true;
        }
        Info("Failed to download dependencies for " + name);
    } catch (const std::exception& error) {
        LogFailure(failure, error);
    }
    co_return false;
}

Task<bool> AddressableManager::DownloadDependenciesAsync(std::string address, OnProgress onProgress) {
    address = StringEx::NormalizePath(address);
    return DownloadKey(address, std::move(onProgress), address, "Failed to download dependencies");
}

Task<bool> AddressableManager::DownloadDependenciesByLabelAsync(std::string label, OnProgress onProgress) {
    return DownloadKey(label, std::move(onProgress), "label " + label, "Failed to download dependencies by label");
}

Task<bool> AddressableManager::DownloadDependenciesListAsync(Addresses addresses, OnProgress onProgress,
                                                             OnText onItemComplete) {
    size_t completed = 0;
    const auto report = [&](float fraction) {
        // With two of four addresses completed and the next half done, this gives (0.5 + 2) / 4 =
        // 0.625. If that one fails, `report(0)` falls back to 0.5, so 1 is reached only when all
        // have succeeded.
        Tell(onProgress, (fraction + static_cast<float>(completed)) / static_cast<float>(addresses.size()));
    };
    try {
        for (const std::string& address : StringEx::NormalizePath(addresses)) {
            if (co_await Download({address}, report)) {
                ++completed;
                Tell(onItemComplete, address);
            } else {
                Info("Failed to download: " + address);
            }
            report(0);
        }
        // An empty list gives true without any progress call, and the loop never runs, so `report`
        // does not divide by zero.
        co_return completed == addresses.size();
    } catch (const std::exception& error) {
        LogFailure("Failed to download multiple dependencies", error);
        co_return false;
    }
}

// Tries the label first and turns to the whole listing only when the label needs nothing or could
// not be measured. The label's download gets the bare `onProgress`, so the percentage texts appear
// only for the whole listing.
Task<bool> AddressableManager::DownloadAllRemoteAssetsAsync(std::string downloadLabel, OnProgress onProgress,
                                                            OnText onStatusMessage) {
    const auto report = [&](float fraction) {
        Tell(onProgress, fraction);
        Tell(onStatusMessage, fmt::format("ダウンロード中... {:.0f}%", fraction * 100));
    };
    try {
        Tell(onStatusMessage, "ダウンロードサイズを確認中...");
        int64_t size = co_await GetDownloadSizeByLabelAsync(downloadLabel);
        if (size > 0) {
            Tell(onStatusMessage, fmt::format("ダウンロード開始 (合計: {:.2f} MB)", Megabytes(size)));
            co_return co_await DownloadDependenciesByLabelAsync(downloadLabel, onProgress);
        }

        // The whole listing may still need something, also when the label could not be measured.
        const Addresses listing = Remote().Addresses();
        // With an empty listing the label's own size stands: 0 ends below as a success, and -1 as
        // a failure.
        if (!listing.empty()) size = co_await GetAllAssetsDownloadSizeAsync();
        // Caught below, so the caller gets the error text as a status message and false.
        if (size == UnknownSize) throw std::runtime_error("The download size could not be measured.");
        if (size == 0) {
            Tell(onStatusMessage, "ダウンロードが必要なアセットはありません");
            Tell(onProgress, 1.f);
            co_return true;
        }

        Tell(onStatusMessage, fmt::format("全アセットをダウンロード中 (合計: {:.2f} MB)", Megabytes(size)));
        if (!co_await Download(listing, report)) co_return false;
        Tell(onProgress, 1.f);
        Tell(onStatusMessage, "ダウンロード完了");
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("Failed to download all remote assets", error);
        // The status callback may be the very thing that threw, and no `catch` of this method
        // covers a second exception from it.
        Log::Guard([&] { Tell(onStatusMessage, fmt::format("エラー: {}", error.what())); });
        co_return false;
    }
}

Task<bool> AddressableManager::ClearDependencyCacheByLabelAsync(std::string label) {
    try {
        Remote().RemoveFromCache({label});
        co_return true;
    } catch (const std::exception& error) {
        LogFailure("Failed to clear dependency cache for label " + label, error);
        co_return false;
    }
}

void AddressableManager::ClearCache(bool isStatic) {
    // Lets go of the cached handles before the downloads behind them are removed. Without
    // `isStatic` the static handles stay.
    DisposeAll(isStatic);
    try {
        Remote().ClearCache();
    } catch (const std::exception& error) {
        LogFailure("Failed to clear cache", error);
    }
}

}  // namespace orvale
