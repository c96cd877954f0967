#pragma once

#include <optional>
#include <vector>

#include "protocol/messages.h"

namespace orvale::online {

/// The notices that tell `user` how its lobby went from `before` to `after` while it was not listening.
std::vector<protocol::LobbyNotice> MissedNotices(const protocol::LobbyDetails& before,
                                                 const std::optional<protocol::LobbyDetails>& after,
                                                 const protocol::ProductUserId& user, bool wasKicked);

}  // namespace orvale::online
