// The records that the online layer shares with the server, under the layer's own name.
#pragma once

#include <functional>

#include "protocol/account.h"
#include "protocol/lobby.h"
#include "protocol/result.h"
#include "protocol/server_address.h"

namespace orvale::online {

using protocol::Attributes;
using protocol::Credential;
using protocol::ExternalCredentialType;
using protocol::LobbyDetails;
using protocol::LobbyMember;
using protocol::LobbyMemberStatus;
using protocol::LobbyModification;
using protocol::LobbyPermissionLevel;
using protocol::LobbySearch;
using protocol::LobbySettings;
using protocol::ProductUserId;
using protocol::Result;
using protocol::ServerAddress;

/// Runs exactly once, in `Client::Tick` and never inside the call that it was given to. It may be empty.
template <class... Values>
using Completion = std::function<void(Result, Values...)>;

}  // namespace orvale::online
