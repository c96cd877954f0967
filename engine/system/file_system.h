#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvale {

/// The service through which the player's files are read and written, so that a test can make the disk fail.
/// Every operation throws `std::filesystem::filesystem_error`, which names the file.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& file) const;
    virtual std::string Read(const Path& file) const;

    /// Replaces the file so that a crash or a full disk at any moment leaves either the old or the new one, whole.
    /// Missing folders are made. Only the user can read the file.
    virtual void Replace(const Path& file, std::string_view bytes);

    virtual void Append(const Path& file, std::string_view bytes);
    virtual void Rename(const Path& from, const Path& to);
    virtual void Remove(const Path& file);
};

}  // namespace orvale
