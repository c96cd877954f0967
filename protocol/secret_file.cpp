#include "protocol/secret_file.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace orvale::protocol {

bool WriteSecretFile(const std::filesystem::path& file, std::string_view secret) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // mkstemp creates the file with mode 0600, so the secret is never readable by others, even briefly.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written =
        write(descriptor, secret.data(), secret.size()) == std::ssize(secret) && fsync(descriptor) == 0;
    close(descriptor);

    if (written) std::filesystem::rename(draft, file, error);
    if (written && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace orvale::protocol
