#pragma once

#include <atomic>
#include <cstdint>

namespace orvale::server {

/// What the relay could not deliver, counted over the server's life for its status. Any thread may add.
struct Traffic {
    /// Unreliable datagrams that waited too long behind others for a slow recipient.
    std::atomic<std::uint64_t> late = 0;
    /// Unreliable datagrams left out because their recipient already had too much unsent.
    std::atomic<std::uint64_t> congested = 0;
};

}  // namespace orvale::server
