#pragma once

#include "framework/core/managers/singleton_component.h"
#include "framework/online/lobby/operations/lobby_creator.h"
#include "framework/online/lobby/operations/lobby_joiner.h"
#include "framework/online/lobby/operations/lobby_searcher.h"
#include "framework/online/lobby/watch/lobby_liveness_monitor.h"

namespace orvale {

/// The game's one way to lobbies, kept for the whole run. An operation reports through `Events()`, and its task ends
/// once it has; none throws when the service fails. Creating or joining first leaves the present lobby.
class EOSLobbyManager final : public SingletonComponent<EOSLobbyManager> {
public:
    const LobbySession& Session() const { return _session; }
    LobbySession& Session() { return _session; }
    LobbyEventDispatcher& Events() { return _events; }

    bool IsInLobby() const { return _session.IsInLobby(); }
    bool IsOwner() const { return _session.IsOwner(); }
    bool GameStarted() const { return _session.GameStarted(); }
    LobbySession::Snapshot CurrentSnapshot() const { return _session.Current(); }
    ProductUserId LocalUserId() const { return LobbySession::LocalUserId(); }

    int GetMemberCount() const { return static_cast<int>(GetAllMemberIds().size()); }
    std::vector<ProductUserId> GetAllMemberIds() const { return _session.GetAllMemberIds(); }
    std::optional<LobbyMemberData> FindMember(const ProductUserId& id) const;
    bool IsMemberOwner(const ProductUserId& id) const { return IsInLobby() && CurrentSnapshot()->OwnerId == id; }
    bool RefreshMembers() { return _notifications.RefreshMembers(); }

    Task<> CreateLobby(const LobbyCreateOptions& options) { return _creator.CreateLobby(options); }
    Task<> JoinLobby(const std::string& lobbyIdOrRoomCode, const std::string& password = {}) {
        return _joiner.JoinLobby(lobbyIdOrRoomCode, password);
    }
    Task<> JoinLobby(const LobbySearchResult& lobby, const std::string& password = {}) {
        return _joiner.JoinLobby(lobby, password);
    }
    Task<> RetryJoinWithPassword(const std::string& password) { return _joiner.RetryJoinWithPassword(password); }
    Task<LobbySearcher::Results> SearchLobbies(const online::Attributes& filters = {},
                                               uint32_t maxResults = LobbyConstants::Defaults::MaxSearchResults) {
        return _searcher.SearchLobbies(filters, maxResults);
    }

    Task<> LeaveLobby() { return _leaver.LeaveLobby(); }
    Task<> DestroyLobby() { return _leaver.DestroyLobby(LobbyConstants::DissolveReasons::Voluntary); }
    Task<online::Result> ModifyLobby(const LobbyModifier::Changes& changes) { return _modifier.ModifyLobby(changes); }
    Task<> StartGame() { return _modifier.StartGame(); }
    Task<> KickMember(const ProductUserId& member) { return _modifier.KickMember(member); }

    /// Outside a lobby these give `InvalidState`.
    Task<online::Result> SetPassword(std::string password);
    Task<online::Result> ClearPassword();
    Task<online::Result> SetMemberAttribute(std::string key, std::string value);
    Task<online::Result> SetMemberAttributes(online::Attributes attributes);

    void EnableLivenessMonitoring(bool enable) { _liveness.SetEnabled(enable); }

    /// Forgets the lobby, without telling the service, and every subscriber of `Events()`.
    void ResetAll();

    /// Raised at the end of `ResetAll`, which its own subscribers survive: whoever outlives a lobby subscribes again
    /// here.
    Event<> onReset;

private:
    void Initialize() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool WarnIfOutside(std::string_view complaint) const;

    LobbySession _session;
    LobbyEventDispatcher _events;
    LobbyCreator _creator{_session, _events};
    LobbyJoiner _joiner{_session, _events};
    LobbySearcher _searcher{_session, _events};
    LobbyLeaver _leaver{_session, _events};
    LobbyModifier _modifier{_session, _events};
    LobbyNotificationManager _notifications{_session, _events};
    LobbyLivenessMonitor _liveness{_session, _events, _notifications, [this] { ResetAll(); }};

    ORVALE_FIELDS(EOSLobbyManager, SingletonComponent<EOSLobbyManager>)
};

}  // namespace orvale
