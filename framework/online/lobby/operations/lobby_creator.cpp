#include "framework/online/lobby/operations/lobby_creator.h"

#include "framework/online/lobby/model/lobby_validator.h"
#include "framework/online/lobby/operations/lobby_attribute_writer.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/lobby/operations/lobby_leaver.h"
#include "framework/online/lobby/operations/room_code_generator.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

namespace Key = LobbyConstants::Attributes;

online::LobbySettings SettingsOf(const LobbyCreateOptions& options) {
    using enum online::LobbyPermissionLevel;
    return {options.MaxPlayers, options.IsPublic ? Publicadvertised : Joinviapresence, options.AllowInvites,
            options.BucketId};
}

}  // namespace

Task<> LobbyCreator::CreateLobby(LobbyCreateOptions options) {
    if (Refuse(LobbyValidator::ValidateLocalUser()) || Refuse(LobbyValidator::ValidateCreateOptions(options)))
        co_return;
    if (_session.IsInLobby()) co_await LobbyLeaver(_session, _events).LeaveLobby();

    const auto roomCode = co_await RoomCodeGenerator::GenerateUniqueCode(LobbyConstants::Defaults::RoomCodeDigits);
    if (!roomCode) co_return _events.RaiseError("Failed to generate room code");

    const auto [result, lobbyId] = co_await CallLobbies<std::string>(&online::Lobbies::Create, SettingsOf(options));
    if (_events.RaiseIfError(result, "CreateLobby")) co_return;
    const auto snapshot = LobbySession::TakeSnapshot(lobbyId, "CopyLobbyDetailsHandle");
    if (!snapshot) co_return _events.RaiseError("Failed to create lobby snapshot");

    _session.EnterLobby(snapshot, options.HasPassword ? options.Password : "");
    co_await Publish(lobbyId, *roomCode);
}

Task<> LobbyCreator::Publish(std::string lobbyId, std::string roomCode) {
    online::Attributes attributes{{Key::RoomCode, roomCode}, {Key::HostPuid, LobbySession::LocalUserId().text}};
    if (_session.IsPasswordKnown()) {
        attributes.insert({{Key::Password, _session.Password()}, {Key::HasPassword, LobbyConstants::BoolValues::True}});
    }

    if (const auto written = co_await LobbyAttributeWriter::SetAttributes(lobbyId, attributes);
        written != online::Result::Success) {
        // Nobody could ever join it, and nobody has heard of it.
        co_await CallLobbies(&online::Lobbies::Destroy, lobbyId);
        if (_session.LobbyId() == lobbyId) _session.LeaveLobby();
        _events.RaiseIfError(written, "SetAttributes (Create)");
        co_return;
    }

    _session.Refresh("CopyLobbyDetailsHandle");
    OnlineLog("LobbyCreator").Info("Lobby created: {} (RoomCode: {})", lobbyId, roomCode);
    _events.OnLobbyCreated.Raise(lobbyId);
    _events.RaiseLobbyEntered(lobbyId);
}

}  // namespace orvale
