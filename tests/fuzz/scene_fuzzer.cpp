// Reads anything at all as a scene file and as an object template, with every component of the game known and the
// shipped content to link to, and builds the objects that it plans. A file is refused with a `DataError` or read whole.
#include <fstream>

#include "app/components.h"
#include "engine/assets/catalogue.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/mould.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/tableau.h"
#include "engine/system/application.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace orvale;

/// A run of the engine with the game's content, and a file to put each input in.
struct Reader {
    Reader() {
        Log::Redirect([](Log::Severity, std::string_view) {});
        RegisterComponents();
        Application::Instance().dataFolder = folder.Path();
        Catalogue::Instance().Mount(Application::ShareFolder() / "content");
    }

    template <class T>
    void Read(std::string_view extension) const {
        try {
            const auto asset = T::Load({"Fuzzed" + std::string(extension), file, Catalogue::Instance()});
            if constexpr (std::same_as<T, Tableau>) {
                SceneBuilder::Build(asset->roots);
            } else {
                SceneBuilder::Build({&asset->Plan(), 1});
            }
        } catch (const DataError&) {
        }
    }

    Runtime runtime;
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "fuzzed";
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Reader reader;
    std::ofstream(reader.file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    reader.Read<Tableau>(".tableau");
    reader.Read<Mould>(".mould");
    return 0;
}
