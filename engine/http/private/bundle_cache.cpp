/*
 * Keeps downloaded bundles as files in one folder, named by digest. A download is written to a
 * path from NewDraft and gets its final name through Keep. Clearing up looks only at names that
 * are digests, so it passes over drafts and unrelated files.
 */
#include "engine/http/private/bundle_cache.h"

#include <algorithm>
#include <vector>

#include "protocol/digest.h"

namespace orvale {
namespace {

namespace fs = std::filesystem;

constexpr auto DraftExtension = ".part";

std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    std::error_code absent;
    // A missing folder yields the end iterator and so an empty list.
    return {fs::directory_iterator(folder, absent), fs::directory_iterator()};
}

std::vector<fs::directory_entry> BundlesIn(const fs::path& folder) {
    auto entries = EntriesOf(folder);
    std::erase_if(entries, [](const auto& entry) { return !protocol::IsDigest(entry.path().filename().string()); });
    return entries;
}

}  // namespace

BundleCache::BundleCache(fs::path folder) : _folder(std::move(folder)) {
    std::error_code ignored;
    // Drafts found at construction were never kept, so they are removed.
    for (const auto& entry : EntriesOf(_folder)) {
        if (entry.path().extension() == DraftExtension) fs::remove(entry, ignored);
    }
}

bool BundleCache::Has(const protocol::Bundle& bundle) const {
    std::error_code absent;
    // On an error file_size returns the largest unsigned value, which cmp_equal never matches to a
    // signed size, not even -1. Only the size is compared, not the content.
    return std::cmp_equal(fs::file_size(FileOf(bundle), absent), bundle.size);
}

fs::path BundleCache::NewDraft() const {
    fs::create_directories(_folder);
    return _folder / (protocol::RandomHex(8) + DraftExtension);
}

void BundleCache::Keep(const fs::path& draft, const protocol::Bundle& bundle) const {
    fs::rename(draft, FileOf(bundle));
}

void BundleCache::Remove(const protocol::Bundle& bundle) const {
    fs::remove(FileOf(bundle));
}

void BundleCache::RemoveAllBut(const Digests& kept) const {
    for (const auto& entry : BundlesIn(_folder)) {
        if (!kept.contains(entry.path().filename())) fs::remove(entry);
    }
}

bool BundleCache::ShrinkTo(std::int64_t bytes, const Digests& kept) const {
    std::int64_t held = 0;
    std::int64_t heldForGood = 0;
    std::vector<fs::directory_entry> spare;
    for (const auto& entry : BundlesIn(_folder)) {
        held += entry.file_size();
        if (kept.contains(entry.path().filename())) {
            heldForGood += entry.file_size();
        } else {
            spare.push_back(entry);
        }
    }
    // Decided before anything is deleted, so a false result leaves the folder untouched.
    if (heldForGood > bytes) return false;

    // Oldest first. With a limit of 100, 60 kept and spares of 40 and 30, the 130 held drop to 90
    // once the older 40 goes, and the 30 stays.
    std::ranges::sort(spare, {}, [](const auto& entry) { return entry.last_write_time(); });
    for (const auto& entry : spare) {
        if (held <= bytes) break;
        held -= entry.file_size();
        fs::remove(entry);
    }
    return true;
}

}  // namespace orvale
