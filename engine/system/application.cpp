/*
 * Finds the shared files from the executable's path: /opt/game/bin/run gives
 * /opt/game/share/orvale.
 */
#include "engine/system/application.h"

namespace orvale {

std::filesystem::path Application::ShareFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "orvale";
}

}  // namespace orvale
