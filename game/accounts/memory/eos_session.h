#pragma once

#include "engine/online/service.h"

namespace orvale::EOSSession {

/// Whether the player is signed in, whichever scene's controller did it.
inline bool IsLoggedIn() {
    const online::Client* client = online::LocalClient();
    return client && client->LocalUserId().IsValid();
}

}  // namespace orvale::EOSSession
