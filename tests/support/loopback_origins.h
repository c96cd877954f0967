#pragma once

#include <functional>
#include <string>

#include "server/base/budget.h"

namespace orvale {

/// While it lives, a server in this test program takes each caller on loopback to come from the origin that it gives,
/// so that one machine can stand for many origins. Make it before the server, so that it outlives it.
class LoopbackOrigins {
public:
    using OriginOf = std::function<server::Origin(const std::string& address)>;

    explicit LoopbackOrigins(OriginOf originOf);
    LoopbackOrigins(const LoopbackOrigins&) = delete;
    ~LoopbackOrigins();
};

}  // namespace orvale
