#pragma once

#include <string>

#include "engine/online/types.h"
#include "engine/tasks/task.h"

/// Each call is one update, so the other members see all its pairs change together. When a pair is refused, none is
/// sent.
namespace orvale::LobbyAttributeWriter {

Task<online::Result> SetAttributes(std::string lobbyId, online::Attributes attributes);
Task<online::Result> SetAttribute(std::string lobbyId, std::string key, std::string value);
/// Writes "1" or "0".
Task<online::Result> SetBoolAttribute(std::string lobbyId, std::string key, bool value);
Task<online::Result> SetMemberAttribute(std::string lobbyId, std::string key, std::string value);
Task<online::Result> SetMemberAttributes(std::string lobbyId, online::Attributes attributes);
Task<online::Result> RemoveAttribute(std::string lobbyId, std::string key);

/// Stops, with a warning, at the first pair that is refused.
online::Result AddAttributes(online::LobbyModification& modification, const online::Attributes& attributes);

}  // namespace orvale::LobbyAttributeWriter
