#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvale::protocol {

inline constexpr std::string_view CataloguePath = "/content/catalogue.json";
/// Followed by a bundle's digest.
inline constexpr std::string_view BundlePathPrefix = "/content/bundles/";
/// The label, in the content's own catalogue.json, of what the server hands out.
inline constexpr std::string_view RemoteLabel = "remote";
/// A client reads no longer catalogue, nor one nested deeper below its root: about 7,000 bundles fit in it, and its
/// own fields lie 3 deep.
inline constexpr std::size_t MaxCatalogueBytes = 1024 * 1024;
inline constexpr int MaxCatalogueDepth = 8;

/// One file of the remote content. It travels and is cached as it is, under its digest.
struct Bundle {
    /// Its path below the content folder: a key to look it up by, which the client never opens.
    std::string name;
    std::string digest;
    std::int64_t size = 0;

    bool operator==(const Bundle&) const = default;
};

std::string WriteCatalogue(const std::vector<Bundle>& bundles);
/// Throws `std::runtime_error` unless every digest and size is sound and the catalogue is within the limits above.
std::vector<Bundle> ReadCatalogue(std::string_view json);

}  // namespace orvale::protocol
