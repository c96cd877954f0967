// Reads anything at all as the save file, in a run of its own. A file that cannot be read is set aside and the save
// starts empty; either way, what the game then writes must read back without a fault and be written out the same.
#include <cstdlib>
#include <map>

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "framework/core/save/save_file.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace orvale;

/// Files in memory, so that a run costs no disk.
class MemoryFiles final : public FileSystem {
public:
    bool Exists(const Path& file) const override { return files.contains(file); }
    std::string Read(const Path& file) const override { return files.at(file); }
    void Replace(const Path& file, std::string_view bytes) override { files[file] = bytes; }
    void Append(const Path& file, std::string_view bytes) override { files[file] += bytes; }
    void Rename(const Path& from, const Path& to) override {
        files[to] = files.at(from);
        files.erase(from);
    }
    void Remove(const Path& file) override { files.erase(file); }

    std::map<Path, std::string> files;
};

/// Never written: the files are in memory, and this only names them.
const TempFolder folder;
const FileSystem::Path File = folder.Path() / SaveFile::FIME_NAME;

/// Whether a warning or an error was logged since it was last cleared.
bool faulted = false;

/// Loads the save from `text`, changes one value and saves: what the run leaves in the file.
std::string RunOnce(const std::string& text) {
    Runtime runtime;
    Application::Instance().dataFolder = File.parent_path();
    const auto files = std::make_shared<MemoryFiles>();
    Provide<FileSystem>(files);
    files->files[File] = text;
    SaveFile::Instance().SetString("Fuzzed", "1");
    SaveFile::Instance().Save();
    return files->files.at(File);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::Redirect([](Log::Severity severity, std::string_view) { faulted |= severity != Log::Severity::Info; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto written = RunOnce({reinterpret_cast<const char*>(data), size});
    faulted = false;
    if (RunOnce(written) != written || faulted) std::abort();
    return 0;
}
