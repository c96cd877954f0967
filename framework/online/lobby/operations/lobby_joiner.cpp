#include "framework/online/lobby/operations/lobby_joiner.h"

#include "framework/online/lobby/model/eos_result_helper.h"
#include "framework/online/lobby/model/lobby_validator.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/lobby/operations/lobby_leaver.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"LobbyJoiner"};
}

Task<> LobbyJoiner::JoinLobby(std::string lobbyIdOrRoomCode, std::string password) {
    if (Refuse(LobbyValidator::ValidateLocalUser())) co_return;
    if (lobbyIdOrRoomCode.empty()) co_return _events.RaiseError("Lobby ID or Room Code is empty");

    online::LobbySearch byCode, byId;
    const auto codeSet = byCode.SetParameter(LobbyConstants::Attributes::RoomCode, lobbyIdOrRoomCode);
    if (_events.RaiseIfError(codeSet, "SetParameter(RoomCode)")) co_return;
    auto [result, found] = co_await FindLobbies(byCode);

    if (found.empty()) {
        Logger.Info("Room code not found, trying as lobby ID: {}", lobbyIdOrRoomCode);
        if (!EOSResultHelper::LogIfError(byId.SetLobbyId(lobbyIdOrRoomCode), "SetLobbyId")) {
            std::tie(result, found) = co_await FindLobbies(byId);
            if (_events.RaiseIfError(result, "SearchForJoin")) co_return;
        }
    }
    if (found.empty()) co_return _events.RaiseError("Lobby not found");
    co_await JoinLobby(LobbySearchResult(found.front()), password);
}

Task<> LobbyJoiner::JoinLobby(LobbySearchResult lobby, std::string password) {
    if (Refuse(LobbyValidator::ValidateLocalUser())) co_return;
    if (lobby.LobbyId.empty()) co_return _events.RaiseError("Invalid search result");
    if (!lobby.HasPassword) co_return co_await Join(lobby.LobbyId, "");
    if (!password.empty()) co_return co_await JoinLocked(lobby.LobbyId, password);

    _session.SetPending({lobby.LobbyId});
    _events.OnPasswordRequired.Raise();
}

Task<> LobbyJoiner::RetryJoinWithPassword(std::string password) {
    if (!_session.IsPending()) co_return _events.RaiseError("No pending join");
    co_await JoinLocked(_session.Pending()->LobbyId, password);
}

Task<> LobbyJoiner::JoinLocked(std::string lobbyId, std::string password) {
    if (Fail(co_await CallLobbies(&online::Lobbies::CheckPassword, lobbyId, password), lobbyId, password)) co_return;
    _session.ClearPending();
    co_await Join(lobbyId, password);
}

Task<> LobbyJoiner::Join(std::string lobbyId, std::string password) {
    if (_session.IsInLobby()) co_await LobbyLeaver(_session, _events).LeaveLobby();
    if (Fail(co_await CallLobbies(&online::Lobbies::Join, lobbyId, password), lobbyId, password)) co_return;

    const auto snapshot = LobbySession::TakeSnapshot(lobbyId, "CopyLobbyDetailsHandle after join");
    // Only the copy of the joined lobby can fail, when the service no longer lists it.
    if (!snapshot) co_return _events.RaiseError(EOSResultHelper::GetMessage(online::Result::NotFound));
    _session.EnterLobby(snapshot);
    Logger.Info("Joined lobby: {}", lobbyId);
    _events.OnLobbyJoined.Raise(lobbyId);
    _events.RaiseLobbyEntered(lobbyId);
}

bool LobbyJoiner::Fail(online::Result result, const std::string& lobbyId, const std::string& password) {
    if (result != online::Result::WrongPassword) return _events.RaiseIfError(result, "JoinLobby");
    _session.SetPending({lobbyId, password});
    _events.OnPasswordIncorrect.Raise();
    return true;
}

}  // namespace orvale
