#include "framework/online/lobby/operations/lobby_leaver.h"

#include "framework/online/lobby/model/eos_result_helper.h"
#include "framework/online/lobby/operations/lobby_attribute_writer.h"
#include "framework/online/lobby/operations/lobby_call.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"LobbyLeaver"};
}

Task<> LobbyLeaver::LeaveLobby() {
    if (!_session.IsInLobby()) co_return Logger.Warning("LeaveLobby called but not in lobby");
    Logger.Info("Leaving lobby: {}", _session.LobbyId());
    Finish(co_await CallLobbies(&online::Lobbies::Leave, _session.LobbyId()), "LeaveLobby",
           LobbyLeftReason::VoluntaryLeave);
}

Task<> LobbyLeaver::DestroyLobby(std::optional<std::string> dissolveReason) {
    if (!_session.IsInLobby()) co_return Logger.Warning("DestroyLobby called but not in lobby");
    const std::string lobbyId = _session.LobbyId();
    if (dissolveReason) {
        Logger.Info("Setting dissolve reason '{}' before destroying lobby: {}", *dissolveReason, lobbyId);
        const auto written = co_await LobbyAttributeWriter::SetAttribute(
            lobbyId, LobbyConstants::Attributes::DissolveReason, *dissolveReason);
        if (EOSResultHelper::LogIfError(written, "SetAttribute (DissolveReason)")) {
            Logger.Warning("Failed to set dissolve reason, proceeding with destroy anyway");
        }
    } else {
        Logger.Info("Destroying lobby without dissolve reason: {}", lobbyId);
    }

    if (_session.LobbyId() != lobbyId) co_return Logger.Warning("ExecuteDestroyLobby called but not in lobby");
    Logger.Info("Destroying lobby: {}", lobbyId);
    const auto destroyed = co_await CallLobbies(&online::Lobbies::Destroy, lobbyId);
    Finish(destroyed, "DestroyLobby",
           dissolveReason ? LobbyLeftReason::HostDestroyed : LobbyLeftReason::HostDisconnected);
}

void LobbyLeaver::Finish(online::Result result, std::string_view context, LobbyLeftReason reason) {
    if (_events.RaiseIfError(result, context)) return;
    _session.LeaveLobby();
    _events.RaiseLobbyLeft(reason);
}

}  // namespace orvale
