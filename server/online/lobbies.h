#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "protocol/messages.h"
#include "server/base/limits.h"
#include "server/online/guess_ceiling.h"

namespace orvale::server {

/// The live lobbies and the rules of who may do what in them. A player sits in at most one: entering another gives
/// up the old seat, and a lobby closes when its owner goes.
class Lobbies {
public:
    using User = protocol::ProductUserId;
    using Result = protocol::Result;

    struct Notice {
        User recipient;
        protocol::LobbyNotice notice;
    };

    explicit Lobbies(const Limits& limits)
        : _guessesPerLobby(limits.guessesPerLobby),
          _wrongGuessesHeldBack(limits.wrongGuessesHeldBack),
          _guessersPerLobby(limits.guessersPerLobby),
          _guesses(limits.guesses) {}

    /// The new lobby can be neither found nor joined until its first attributes are written.
    Result Create(const User& user, const protocol::LobbySettings& settings);
    Result Find(const protocol::LobbySearch& search, std::vector<protocol::LobbyDetails>& found) const;
    /// A wrong password is charged to the caller's budget, which is checked first, and to the lobby's ceiling.
    Result CheckPassword(const std::string& lobbyId, const std::string& password, const Requester& caller, Time now);
    Result Join(const User& user, const protocol::JoinLobby& join, const Requester& caller, Time now);
    Result Leave(const User& user, const std::string& lobbyId);
    Result Destroy(const User& user, const std::string& lobbyId);
    Result Update(const User& user, const std::string& lobbyId, const protocol::LobbyModification& modification);
    Result Kick(const User& user, const std::string& lobbyId, const User& target);

    /// Takes the user out of whichever lobby it is in.
    void Unseat(const User& user, protocol::LobbyMemberStatus why);

    const protocol::LobbyDetails* LobbyOf(const User& user) const;
    std::size_t Count() const { return _lobbies.size(); }

    /// What the changes since the last call must tell their members, in order.
    std::vector<Notice> TakeNotices() { return std::exchange(_notices, {}); }

private:
    struct Lobby {
        protocol::LobbyDetails details;
        GuessCeiling guesses;
        bool published = false;

        bool IsOpen() const;
    };

    Lobby* SeatedIn(const User& user, const std::string& lobbyId);
    void Close(Lobby& lobby);
    void Announce(const Lobby& lobby, protocol::LobbyChange change, const User& member = {},
                  protocol::LobbyMemberStatus status = {});
    void Dismiss(const Lobby& lobby, const User& member, protocol::LobbyMemberStatus why);

    Rate _guessesPerLobby;
    std::size_t _wrongGuessesHeldBack;
    std::size_t _guessersPerLobby;
    Budget _guesses;
    std::map<std::string, Lobby> _lobbies;
    std::unordered_map<User, Lobby*> _seats;
    std::unordered_map<std::string, Lobby*> _roomCodes;
    std::vector<Notice> _notices;
};

}  // namespace orvale::server
