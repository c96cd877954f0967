#include "tests/support/loopback_origins.h"

#include <utility>

#include "server/net/loopback_origin.h"

namespace orvale {
namespace {

LoopbackOrigins::OriginOf current;

}  // namespace

LoopbackOrigins::LoopbackOrigins(OriginOf originOf) {
    current = std::move(originOf);
}

LoopbackOrigins::~LoopbackOrigins() {
    current = nullptr;
}

/// Linked in place of the server's own definition, which never gives another origin.
std::optional<server::Origin> server::LoopbackOrigin(const std::string& address) {
    if (!current) return std::nullopt;
    return current(address);
}

}  // namespace orvale
