#pragma once

#include <string>

#include "game/coop/packets/shift_packets.h"
#include "game/coop/sync/multi_game_sync.h"

namespace orvale {

/// The host's verdict as the lobby keeps it for a guest who was away at the end: six fields joined by ',', numbers in
/// the invariant form ("1,0,0,0,5,0").
std::string BuildEndResultPayload(const MultiGameSync::Verdict& verdict, uint8_t reason);

/// A game end with that verdict and none of the host's lists. A text that is empty or has too few fields gives a
/// failure with zero values.
MultiGameEndPacket ParseEndResultPayload(const std::string& payload);

}  // namespace orvale
