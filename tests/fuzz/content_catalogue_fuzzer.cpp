// Reads anything at all as the content catalogue that a server hands out. It is refused with `std::runtime_error`
// or read; what is read lists only sound bundles and writes itself out in a form that reads back the same.
#include <cstdlib>
#include <stdexcept>

#include "protocol/content_catalogue.h"
#include "protocol/digest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvale::protocol;
    std::vector<Bundle> bundles;
    try {
        bundles = ReadCatalogue({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const auto& bundle : bundles) {
        if (!IsDigest(bundle.digest) || bundle.size < 0) std::abort();
    }
    if (ReadCatalogue(WriteCatalogue(bundles)) != bundles) std::abort();
    return 0;
}
