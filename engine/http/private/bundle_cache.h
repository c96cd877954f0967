#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "protocol/content_catalogue.h"

namespace orvale {

/// The folder of downloaded bundles, each named by its digest. A bundle gets there only by `Keep`, whole.
/// Failures throw `std::filesystem::filesystem_error`.
class BundleCache {
public:
    using Digests = std::set<std::string>;

    /// Removes the drafts that an earlier run left behind.
    explicit BundleCache(std::filesystem::path folder);

    std::filesystem::path FileOf(const protocol::Bundle& bundle) const { return _folder / bundle.digest; }
    bool Has(const protocol::Bundle& bundle) const;

    /// Where to download a bundle before it is verified.
    std::filesystem::path NewDraft() const;
    void Keep(const std::filesystem::path& draft, const protocol::Bundle& bundle) const;

    void Remove(const protocol::Bundle& bundle) const;
    void RemoveAllBut(const Digests& kept) const;
    /// Removes bundles, the oldest first and none of `kept`, until at most `bytes` are left. False if that cannot be
    /// done, and then nothing is removed.
    bool ShrinkTo(std::int64_t bytes, const Digests& kept) const;

private:
    std::filesystem::path _folder;
};

}  // namespace orvale
