#pragma once

#include <vector>

#include "framework/online/lobby/operations/lobby_leaver.h"
#include "framework/online/lobby/operations/lobby_modifier.h"

namespace orvale {

/// Keeps the session's snapshot current, and turns what the service reports about the joined lobby into events.
class LobbyNotificationManager : public LobbyOperation {
public:
    using LobbyOperation::LobbyOperation;

    void Subscribe();
    void Unsubscribe();

    /// Takes a snapshot and raises `OnMembersUpdated`, at once.
    bool RefreshMembers();

private:
    void OnLobbyUpdateReceived();
    void OnLobbyMemberUpdateReceived(const ProductUserId& member);
    void OnLobbyMemberStatusReceived(const ProductUserId& member, online::LobbyMemberStatus status);

    bool RefreshAndAnnounce(std::string_view context);
    void CheckGameStartedFromNotification();
    void CheckGameStarted();
    bool CheckHostMigration();
    LobbyLeftReason DetermineLeftReason(online::LobbyMemberStatus status) const;
    void EvaluateAndKick(const ProductUserId& newMember);

    LobbyLeaver _leaver{_session, _events};
    LobbyModifier _modifier{_session, _events};
    std::vector<ScopedSubscription> _notifications;
};

}  // namespace orvale
