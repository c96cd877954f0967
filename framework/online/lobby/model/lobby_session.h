#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/online/lobby/model/lobby_records.h"

namespace orvale {

/// Which lobby the local user is in, as last seen.
class LobbySession {
public:
    using Snapshot = std::shared_ptr<const LobbySnapshot>;

    /// Not valid while nobody is signed in.
    static ProductUserId LocalUserId();

    /// The joined lobby as the online layer now has it. Null, with a warning under `context`, when it has none.
    static Snapshot TakeSnapshot(const std::string& lobbyId, std::string_view context);

    /// Null outside a lobby. A snapshot never changes; the next one replaces it.
    Snapshot Current() const { return _current; }
    bool IsInLobby() const { return _current != nullptr; }
    bool IsOwner() const { return _current && _current->OwnerId == LocalUserId(); }

    /// Empty outside a lobby, like the attribute.
    std::string LobbyId() const { return _current ? _current->LobbyId : ""; }
    std::string Attribute(std::string_view key) const;
    std::vector<ProductUserId> GetAllMemberIds() const;

    bool HasPassword() const;

    /// The one that the local user created the lobby with; a guest keeps none.
    const std::string& Password() const { return _password; }
    bool IsPasswordKnown() const { return !_password.empty(); }

    bool GameStarted() const { return _gameStarted; }
    void MarkGameStarted();
    void MarkGameEnded();

    bool IsHostChanged() const { return _isHostChanged; }
    void MarkHostChanged() { _isHostChanged = true; }

    const std::optional<PendingJoinInfo>& Pending() const { return _pending; }
    bool IsPending() const { return _pending.has_value(); }
    void SetPending(PendingJoinInfo info);
    void ClearPending();

    void EnterLobby(Snapshot snapshot, std::string password = {});
    void UpdateSnapshot(Snapshot snapshot);

    /// Takes a new snapshot of the current lobby; false when there is none to take.
    bool Refresh(std::string_view context);
    void LeaveLobby();
    void Reset();

private:
    Snapshot _current;
    std::string _password;
    bool _gameStarted = false;
    bool _isHostChanged = false;
    std::optional<PendingJoinInfo> _pending;
};

}  // namespace orvale
