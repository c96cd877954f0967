#pragma once

#include <cstdint>

namespace orvale {

/// What the title hands to the warning scene, on the first run by way of the oath.
struct PreStartWarningSceneData {
    /// The remote content still to download; 0 or less for none.
    int64_t maxBytes = 0;
};

}  // namespace orvale
