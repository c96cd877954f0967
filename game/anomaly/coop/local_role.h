#pragma once

#include <optional>

#include "game/common/records/anomaly_types.h"

namespace orvale {

/// Which of the two players this one is: the lobby's owner is the host. Unset outside a lobby.
std::optional<AnomalyTargetRole> LocalRole();

/// Never so outside a lobby.
inline bool IsPartnersRole(AnomalyTargetRole role) {
    return LocalRole().value_or(role) != role;
}

}  // namespace orvale
