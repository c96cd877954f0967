/*
 * Does the file work on POSIX descriptors, which can be synced to disk, as replacing a file
 * requires. A small owner class opens, reads, writes and closes them, and turns a failed call into
 * an exception that carries the path.
 */
#include "engine/system/file_system.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace orvale {
namespace {

class OpenFile {
public:
    // `_path` must be declared before `_descriptor`, as `Check` reads it if opening fails. The
    // mode 0600 applies only when the file is created.
    OpenFile(const FileSystem::Path& path, int flags)
        : _path(path), _descriptor(Check("cannot open", ::open(path.c_str(), flags | O_CLOEXEC, 0600))) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 1 << 16> chunk;
        // A count of zero means the end of the file and ends the loop.
        while (const auto count = Check("cannot read", ::read(_descriptor, chunk.data(), chunk.size()))) {
            bytes.append(chunk.data(), count);
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        // The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers
        // the other 6.
        while (!bytes.empty())
            bytes.remove_prefix(Check("cannot write", ::write(_descriptor, bytes.data(), bytes.size())));
    }

    void Sync() { Check("cannot sync", ::fsync(_descriptor)); }

private:
    template <class Result>
    Result Check(const char* failure, Result result) const {
        if (result >= 0) return result;
        const std::error_code reason(errno, std::generic_category());
        throw std::filesystem::filesystem_error(failure, _path, reason);
    }

    FileSystem::Path _path;
    int _descriptor;
};

FileSystem::Path MakeFolderOf(const FileSystem::Path& file) {
    // Made absolute first, because a bare file name has an empty parent path.
    const auto folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

bool FileSystem::Exists(const Path& file) const {
    return std::filesystem::exists(file);
}

std::string FileSystem::Read(const Path& file) const {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void FileSystem::Replace(const Path& file, std::string_view bytes) {
    const Path folder = MakeFolderOf(file);
    // Beside the target, because a rename is atomic only within one file system.
    const Path draft = Path(file) += ".tmp";
    try {
        OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(bytes);
        // Synced before the rename, or a crash could leave the new name on incomplete contents.
        output.Sync();
        std::filesystem::rename(draft, file);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename is an entry in the folder, which needs a sync of its own. If this throws, the new
    // file is already in place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void FileSystem::Append(const Path& file, std::string_view bytes) {
    MakeFolderOf(file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void FileSystem::Rename(const Path& from, const Path& to) {
    std::filesystem::rename(from, to);
}

void FileSystem::Remove(const Path& file) {
    std::filesystem::remove(file);
}

}  // namespace orvale
