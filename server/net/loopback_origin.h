#pragma once

#include <optional>
#include <string>

#include "server/base/budget.h"

namespace orvale::server {

/// Where a caller on loopback comes from, if not from the server's own machine. The server's own definition never
/// says otherwise; a test program links one of its own in its place, to stand many origins on loopback.
std::optional<Origin> LoopbackOrigin(const std::string& address);

}  // namespace orvale::server
