/*
 * Finds the bundles that clients may download, hashes them and answers lookups by digest. Both
 * public calls go through one index, built on first use: the manifest's prefixes choose the files,
 * and the catalogue text and the digest map are filled from the same pass, so they agree. After
 * that the index never changes.
 */
#include "server/web/content_library.h"

#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/content_catalogue.h"
#include "protocol/digest.h"

namespace orvale::server {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> RemotePrefixes(const fs::path& folder) {
    if (folder.empty() || !fs::exists(folder / "catalogue.json")) return {};
    const auto manifest = nlohmann::json::parse(std::ifstream(folder / "catalogue.json"), nullptr, true, true);
    return manifest.value("labels", nlohmann::json::object()).value(protocol::RemoteLabel, std::vector<std::string>());
}

std::set<std::string> RemoteNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& prefix : RemotePrefixes(folder)) {
        std::error_code absent;
        // With the error code, a prefix whose folder is missing yields no files instead of
        // throwing. The prefix "maps/cave" walks "maps", and the check below keeps
        // "maps/cave1.bin" but not "maps/hill.bin".
        for (const auto& entry : fs::recursive_directory_iterator(folder / fs::path(prefix).parent_path(), absent)) {
            const auto name = entry.path().lexically_relative(folder).generic_string();
            if (entry.is_regular_file() && name.starts_with(prefix)) names.insert(name);
        }
    }
    return names;
}

}  // namespace

std::optional<fs::path> ContentLibrary::FileOf(std::string_view digest) {
    const auto& files = Indexed().files;
    const auto found = files.find(digest);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

const ContentLibrary::Index& ContentLibrary::Indexed() {
    // Held while hashing, so threads that come meanwhile wait for the one result. A failure leaves
    // _index empty, and the next call tries again.
    const std::scoped_lock lock(_mutex);
    if (_index) return *_index;

    Index index;
    std::vector<protocol::Bundle> bundles;
    for (const auto& name : RemoteNames(_folder)) {
        const auto file = _folder / name;
        const auto digest = protocol::DigestOfFile(file);
        if (!digest) throw std::runtime_error(file.string() + ": cannot be read");
        bundles.push_back({name, *digest, static_cast<std::int64_t>(fs::file_size(file))});
        index.files[*digest] = file;
    }
    index.catalogue = protocol::WriteCatalogue(bundles);
    return _index.emplace(std::move(index));
}

}  // namespace orvale::server
