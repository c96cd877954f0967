/*
 * Writes and reads the JSON list of bundles. Reading is all or nothing: the limits are checked on
 * the raw text before it is parsed, and then one unsound entry rejects the whole list.
 */
#include "protocol/content_catalogue.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "protocol/digest.h"
#include "protocol/json_depth.h"

namespace orvale::protocol {
namespace {

constexpr std::int64_t MaxBundleBytes = std::int64_t{1} << 30;

}  // namespace

std::string WriteCatalogue(const std::vector<Bundle>& bundles) {
    auto list = nlohmann::json::array();
    for (const auto& [name, digest, size] : bundles)
        list.push_back({{"name", name}, {"sha256", digest}, {"size", size}});
    return nlohmann::json{{"bundles", list}}.dump();
}

std::vector<Bundle> ReadCatalogue(std::string_view json) try {
    if (json.size() > MaxCatalogueBytes) throw std::runtime_error("The catalogue is too large");
    // The root takes a level itself, so 8 below it make 9.
    if (IsNestedDeeperThan(json, MaxCatalogueDepth + 1)) throw std::runtime_error("The catalogue is nested too deeply");
    const auto catalogue = nlohmann::json::parse(json);
    std::vector<Bundle> bundles;
    // `get_ref` throws unless this is an array; a plain loop would also accept an object.
    for (const auto& entry : catalogue.at("bundles").get_ref<const nlohmann::json::array_t&>()) {
        const auto& size = entry.at("size");
        // The type is tested first, which turns away -1 and 1.5 before any conversion.
        const bool sizeIsSound = size.is_number_unsigned() && size.get<std::uint64_t>() <= MaxBundleBytes;
        const auto digest = entry.at("sha256").get<std::string>();
        if (!sizeIsSound || !IsDigest(digest)) throw std::runtime_error("The catalogue lists an unsound bundle");
        bundles.push_back({entry.at("name").get<std::string>(), digest, size.get<std::int64_t>()});
    }
    return bundles;
} catch (const nlohmann::json::exception& error) {
    // Gives callers a single exception type to catch.
    throw std::runtime_error(std::string("The catalogue is malformed: ") + error.what());
}

}  // namespace orvale::protocol
