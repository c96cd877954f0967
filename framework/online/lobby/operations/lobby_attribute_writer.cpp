#include "framework/online/lobby/operations/lobby_attribute_writer.h"

#include "engine/base/enum_names.h"
#include "framework/online/lobby/model/lobby_constants.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/online_log.h"

namespace orvale::LobbyAttributeWriter {
namespace {

using online::LobbyModification;
using online::Result;

constexpr OnlineLog Logger{"LobbyAttributeWriter"};

Result AddEach(LobbyModification& modification, auto add, const online::Attributes& attributes,
               std::string_view failure) {
    for (const auto& [key, value] : attributes) {
        if (const Result result = (modification.*add)(key, value); result != Result::Success) {
            Logger.Warning("{} '{}': {}", failure, key, EnumName(result));
            return result;
        }
    }
    return Result::Success;
}

Task<Result> Send(std::string lobbyId, LobbyModification modification) {
    const Result result = co_await CallLobbies(&online::Lobbies::Update, lobbyId, modification);
    if (result != Result::Success) Logger.Warning("Failed to update lobby: {}", EnumName(result));
    co_return result;
}

}  // namespace

Result AddAttributes(LobbyModification& modification, const online::Attributes& attributes) {
    return AddEach(modification, &LobbyModification::AddAttribute, attributes, "Failed to add attribute");
}

Task<Result> SetAttributes(std::string lobbyId, online::Attributes attributes) {
    LobbyModification modification;
    const Result added = AddAttributes(modification, attributes);
    co_return added == Result::Success ? co_await Send(lobbyId, modification) : added;
}

Task<Result> SetAttribute(std::string lobbyId, std::string key, std::string value) {
    return SetAttributes(std::move(lobbyId), {{std::move(key), std::move(value)}});
}

Task<Result> SetBoolAttribute(std::string lobbyId, std::string key, bool value) {
    return SetAttribute(std::move(lobbyId), std::move(key), LobbyConstants::BoolValues::ToString(value));
}

Task<Result> SetMemberAttribute(std::string lobbyId, std::string key, std::string value) {
    return SetMemberAttributes(std::move(lobbyId), {{std::move(key), std::move(value)}});
}

Task<Result> SetMemberAttributes(std::string lobbyId, online::Attributes attributes) {
    LobbyModification modification;
    const Result added =
        AddEach(modification, &LobbyModification::AddMemberAttribute, attributes, "Failed to add member attribute");
    co_return added == Result::Success ? co_await Send(lobbyId, modification) : added;
}

Task<Result> RemoveAttribute(std::string lobbyId, std::string key) {
    LobbyModification modification;
    const Result removed = modification.RemoveAttribute(key);
    if (removed == Result::Success) co_return co_await Send(lobbyId, modification);
    Logger.Warning("Failed to remove attribute '{}': {}", key, EnumName(removed));
    co_return removed;
}

}  // namespace orvale::LobbyAttributeWriter
