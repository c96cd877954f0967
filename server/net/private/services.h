#pragma once

#include "server/base/limits.h"
#include "server/base/traffic.h"
#include "server/net/private/asio.h"
#include "server/online/hub.h"
#include "server/web/web_api.h"

namespace orvale::server {

/// What every connection shares.
struct Services {
    WebApi& web;
    Hub& hub;
    Limits limits;
    Traffic& traffic;
    /// Spent by each request to the web API.
    SharedBudget& webRequests;
    /// Where the web API runs, so that its files and hashing never hold up the relay.
    asio::any_io_executor webExecutor;
};

}  // namespace orvale::server
