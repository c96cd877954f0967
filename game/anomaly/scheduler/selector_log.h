#pragma once

#include "game/common/game_log.h"

namespace orvale {

/// The scheduler's parts all write under its name.
inline constexpr GameLog SelectorLog{"AnomalySelector"};

}  // namespace orvale
