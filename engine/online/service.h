#pragma once

#include "engine/base/service.h"
#include "engine/online/client.h"

namespace orvale::online {

/// The run's own client, or null when it has none.
inline Client* LocalClient() {
    return FindService<Client>();
}

/// Makes the run's own client, which is from then on ticked in the network phase of every frame.
/// Under a stepped clock that phase waits for the calls in flight.
Client& StartLocalClient(const ClientSettings& settings);

}  // namespace orvale::online
