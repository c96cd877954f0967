/*
 * Gives no origin, whatever the address, without looking at it.
 */
#include "server/net/loopback_origin.h"

namespace orvale::server {

std::optional<Origin> LoopbackOrigin(const std::string& /*address*/) {
    return std::nullopt;
}

}  // namespace orvale::server
