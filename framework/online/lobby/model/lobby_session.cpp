#include "framework/online/lobby/model/lobby_session.h"

#include "engine/online/service.h"
#include "framework/online/lobby/model/eos_result_helper.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"LobbySession"};
}

ProductUserId LobbySession::LocalUserId() {
    const online::Client* client = online::LocalClient();
    return client ? client->LocalUserId() : ProductUserId();
}

auto LobbySession::TakeSnapshot(const std::string& lobbyId, std::string_view context) -> Snapshot {
    online::Client* client = online::LocalClient();
    const online::LobbyDetails* details = client ? client->Lobbies().Details(lobbyId) : nullptr;
    if (!details) {
        EOSResultHelper::LogIfError(online::Result::NotFound, context);
        return nullptr;
    }
    auto snapshot = std::make_shared<LobbySnapshot>(*details);
    OnlineLog("LobbySnapshotFactory")
        .Info("LobbySnapshot created: {}, Members: {}/{}", lobbyId, snapshot->CurrentMembers, snapshot->MaxMembers);
    return snapshot;
}

std::string LobbySession::Attribute(std::string_view key) const {
    return _current ? LobbyAttributeReader::GetAttribute(_current->Attributes, key).value_or("") : "";
}

std::vector<ProductUserId> LobbySession::GetAllMemberIds() const {
    return _current ? _current->GetAllMemberIds() : std::vector<ProductUserId>();
}

bool LobbySession::HasPassword() const {
    return LobbyConstants::BoolValues::ToBool(Attribute(LobbyConstants::Attributes::HasPassword));
}

void LobbySession::MarkGameStarted() {
    if (!_current) return Logger.Warning("MarkGameStarted called but not in lobby.");
    if (_gameStarted) return Logger.Warning("MarkGameStarted called but game already started.");
    _gameStarted = true;
    Logger.Info("Game started for lobby: {}", LobbyId());
}

void LobbySession::MarkGameEnded() {
    if (std::exchange(_gameStarted, false)) Logger.Info("Game ended for lobby: {}", LobbyId());
}

void LobbySession::SetPending(PendingJoinInfo info) {
    _pending = std::move(info);
    Logger.Info("Pending join set for lobby: {}", _pending->LobbyId);
}

void LobbySession::ClearPending() {
    if (std::exchange(_pending, std::nullopt)) Logger.Info("Pending join cleared.");
}

void LobbySession::EnterLobby(Snapshot snapshot, std::string password) {
    if (_current) Logger.Warning("EnterLobby called while already in lobby. Releasing old handle.");
    *this = {};
    _current = std::move(snapshot);
    if (IsOwner()) _password = std::move(password);
    Logger.Info("Entered lobby: {}", LobbyId());
}

void LobbySession::UpdateSnapshot(Snapshot snapshot) {
    if (!_current) return Logger.Warning("UpdateSnapshot called but not in lobby.");
    if (snapshot->LobbyId != LobbyId()) {
        return Logger.Warning("UpdateSnapshot: LobbyId mismatch. Current={}, New={}", LobbyId(), snapshot->LobbyId);
    }
    _current = std::move(snapshot);
    Logger.Info("Snapshot updated for lobby: {}", LobbyId());
}

bool LobbySession::Refresh(std::string_view context) {
    const Snapshot snapshot = TakeSnapshot(LobbyId(), context);
    if (snapshot) UpdateSnapshot(snapshot);
    return snapshot != nullptr;
}

void LobbySession::LeaveLobby() {
    if (!_current) return Logger.Warning("LeaveLobby called but not in lobby.");
    Logger.Info("Left lobby: {}", LobbyId());
    *this = {};
}

void LobbySession::Reset() {
    *this = {};
    Logger.Info("Session reset.");
}

}  // namespace orvale
