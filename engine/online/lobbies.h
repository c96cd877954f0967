#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/online/types.h"

namespace orvale::protocol {
struct LobbyNotice;
}

namespace orvale::online {

class Session;

/// The lobby that the local user is in, and the calls that find, enter, change and leave lobbies.
///
/// The joined lobby is cached. The cache holds a change before its completion or event runs, and the writer gets its
/// completion before its own event. Changes arrive one at a time and are never merged.
///
/// A player is in one lobby at most: entering another gives up the old seat. A lobby closes when its owner goes.
/// Without a local user every call fails with `InvalidUser`.
class Lobbies {
public:
    explicit Lobbies(Session& session) : _session(session) {}

    /// The joined lobby if it has this id, else null. Copy it to keep it past the next tick.
    const LobbyDetails* Details(std::string_view lobbyId) const;
    const LobbyDetails* Joined() const;

    /// Completes with the lobby's id. Nobody can find or join it until its first attributes are written.
    void Create(LobbySettings settings, Completion<const std::string&> done);
    /// No match is `Success` with no results. Results lack the password, and no search matches on it.
    void Find(LobbySearch search, Completion<const std::vector<LobbyDetails>&> done);
    /// Asks whether `Join` would accept the password, without leaving the present lobby: `Success`, `WrongPassword`,
    /// `NotFound`, or `TooManyRequests` after several wrong ones.
    void CheckPassword(std::string lobbyId, std::string password, Completion<> done);
    /// Fails as `CheckPassword` does, or with `LimitExceeded` when the lobby is full.
    void Join(std::string lobbyId, std::string password, Completion<> done);
    void Leave(std::string lobbyId, Completion<> done);

    /// `LobbyNotOwner` when a guest changes more than its own member attributes; `DuplicateNotAllowed` for a room
    /// code that another lobby has.
    void Update(std::string lobbyId, LobbyModification modification, Completion<> done);
    /// For the owner only.
    void Destroy(std::string lobbyId, Completion<> done);
    void Kick(std::string lobbyId, ProductUserId member, Completion<> done);

    /// Each event first gives the lobby's id. This one: its attributes or settings were written.
    Event<const std::string&> onLobbyUpdate;
    /// A member's attributes were written.
    Event<const std::string&, const ProductUserId&> onMemberUpdate;
    /// A member came or went. `Closed` names the local user, and is not raised for the one who destroyed the lobby,
    /// nor is `Left` for the one who left.
    Event<const std::string&, const ProductUserId&, LobbyMemberStatus> onMemberStatus;

private:
    friend class Client;

    void Raise(const protocol::LobbyNotice& notice);

    Session& _session;
};

}  // namespace orvale::online
