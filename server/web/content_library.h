#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace orvale::server {

/// The remote part of a content folder, by digest. The files are hashed once, when first asked for, so new content
/// takes a restart. Any thread may call; a folder that cannot be read throws `std::exception`.
class ContentLibrary {
public:
    /// An empty path means no content.
    explicit ContentLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::string& Catalogue() { return Indexed().catalogue; }
    std::optional<std::filesystem::path> FileOf(std::string_view digest);

private:
    struct Index {
        std::string catalogue;
        std::map<std::string, std::filesystem::path, std::less<>> files;
    };

    const Index& Indexed();

    const std::filesystem::path _folder;
    std::mutex _mutex;
    std::optional<Index> _index;
};

}  // namespace orvale::server
