#include "framework/online/lobby/operations/lobby_modifier.h"

#include "engine/base/enum_names.h"
#include "framework/online/lobby/model/eos_result_helper.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/online/lobby/model/lobby_validator.h"
#include "framework/online/lobby/operations/lobby_attribute_writer.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using online::Result;
using namespace LobbyAttributeWriter;
namespace Key = LobbyConstants::Attributes;
namespace BoolValues = LobbyConstants::BoolValues;

constexpr OnlineLog PasswordLogger{"LobbyPasswordManager"};

}  // namespace

Task<Result> LobbyModifier::ModifyLobby(Changes changes) {
    if (Refuse(LobbyValidator::ValidateOwnsALobby(_session))) co_return Result::InvalidParameters;

    online::LobbyModification modification{.permissionLevel = changes.permissionLevel,
                                           .allowInvites = changes.allowInvites};
    Result result = changes.maxMembers ? modification.SetMaxMembers(*changes.maxMembers) : Result::Success;
    if (EOSResultHelper::LogIfError(result, "SetMaxMembers")) co_return result;
    if (result = AddAttributes(modification, changes.attributes); result != Result::Success) co_return result;

    const std::string lobbyId = _session.LobbyId();
    result = co_await CallLobbies(&online::Lobbies::Update, lobbyId, modification);
    if (!_events.RaiseIfError(result, "UpdateLobby (ModifyLobby)"))
        OnlineLog("LobbyModifier").Info("Lobby modified: {}", lobbyId);
    co_return result;
}

Task<> LobbyModifier::StartGame() {
    constexpr OnlineLog Logger{"GameStarter"};
    if (Refuse(LobbyValidator::ValidateOwnsALobby(_session))) co_return;
    if (_session.GameStarted()) co_return Logger.Warning("Game already started");

    Logger.Info("Starting game...");
    const std::string members = LobbyAttributeParser::FormatMemberIds(_session.GetAllMemberIds());
    const Result result = co_await SetAttributes(
        _session.LobbyId(), {{Key::GameStarted, BoolValues::True}, {Key::OriginalMembers, members}});
    if (_events.RaiseIfError(result, "StartGame SetAttributes")) co_return;

    Logger.Info("Game start attributes set. Original members: {}", members);
    _session.MarkGameStarted();
    _events.OnGameStarted.Raise();
}

Task<Result> LobbyModifier::SetPassword(std::string password) {
    const std::string lobbyId = _session.LobbyId();
    const Result result =
        co_await SetAttributes(lobbyId, {{Key::Password, password}, {Key::HasPassword, BoolValues::True}});
    if (result == Result::Success) PasswordLogger.Info("Password set for lobby: {}", lobbyId);
    co_return result;
}

Task<Result> LobbyModifier::ClearPassword() {
    const std::string lobbyId = _session.LobbyId();
    const Result unflagged = co_await SetAttribute(lobbyId, Key::HasPassword, BoolValues::False);
    if (EOSResultHelper::LogIfError(unflagged, "ClearPassword (HAS_PASSWORD)")) co_return unflagged;

    const Result removed = co_await RemoveAttribute(lobbyId, Key::Password);
    if (removed == Result::Success) PasswordLogger.Info("Password cleared for lobby: {}", lobbyId);
    co_return removed;
}

Task<> LobbyModifier::KickMember(ProductUserId target) {
    constexpr OnlineLog Logger{"LobbyKickHandler"};
    if (!_session.IsInLobby()) co_return Logger.Warning("Cannot kick: not in lobby");
    if (const auto complaint = LobbyValidator::ValidateIsOwner(_session))
        co_return Logger.Warning("Cannot kick: {}", *complaint);
    if (!target.IsValid()) co_return Logger.Warning("Cannot kick: invalid target user");

    Logger.Info("Kicking member: {}", target);
    const Result result = co_await CallLobbies(&online::Lobbies::Kick, _session.LobbyId(), target);
    if (result != Result::Success) co_return Logger.Warning("Failed to kick member: {}", EnumName(result));
    Logger.Info("Member kicked successfully");
}

}  // namespace orvale
