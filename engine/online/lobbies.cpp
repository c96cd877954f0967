/*
 * Turns lobby calls into protocol requests on the shared `Session`, and lobby notices into events.
 * It keeps no lobby of its own: `Joined` and `Details` read the session's cache, which a reply
 * updates before its completion runs. Requests go through `CallAsUser`, so without a local user
 * the completion gets `InvalidUser` during a tick, not from inside the call.
 */
#include "engine/online/lobbies.h"

#include "engine/online/private/session.h"

namespace orvale::online {

const LobbyDetails* Lobbies::Details(std::string_view lobbyId) const {
    return Joined() && Joined()->lobbyId == lobbyId ? Joined() : nullptr;
}

const LobbyDetails* Lobbies::Joined() const {
    return _session.Lobby();
}

void Lobbies::Create(LobbySettings settings, Completion<const std::string&> done) {
    _session.CallAsUser(protocol::CreateLobby{std::move(settings)}, [done = std::move(done)](const auto& reply) {
        // The id is empty on failure. `reply.lobby` is tested as well as the result, because it
        // may be absent and must not be read then.
        if (done) done(reply.result, reply.result == Result::Success && reply.lobby ? reply.lobby->lobbyId : "");
    });
}

void Lobbies::Find(LobbySearch search, Completion<const std::vector<LobbyDetails>&> done) {
    _session.CallAsUser(protocol::FindLobbies{std::move(search)}, [done = std::move(done)](const auto& reply) {
        if (done) done(reply.result, reply.found);
    });
}

void Lobbies::CheckPassword(std::string lobbyId, std::string password, Completion<> done) {
    _session.CallAsUser(protocol::CheckPassword{std::move(lobbyId), std::move(password)}, WithResult(std::move(done)));
}

void Lobbies::Join(std::string lobbyId, std::string password, Completion<> done) {
    _session.CallAsUser(protocol::JoinLobby{std::move(lobbyId), std::move(password)}, WithResult(std::move(done)));
}

void Lobbies::Leave(std::string lobbyId, Completion<> done) {
    _session.CallAsUser(protocol::LeaveLobby{std::move(lobbyId)}, WithResult(std::move(done)));
}

void Lobbies::Update(std::string lobbyId, LobbyModification modification, Completion<> done) {
    _session.CallAsUser(protocol::UpdateLobby{std::move(lobbyId), std::move(modification)},
                        WithResult(std::move(done)));
}

void Lobbies::Destroy(std::string lobbyId, Completion<> done) {
    _session.CallAsUser(protocol::DestroyLobby{std::move(lobbyId)}, WithResult(std::move(done)));
}

void Lobbies::Kick(std::string lobbyId, ProductUserId member, Completion<> done) {
    _session.CallAsUser(protocol::KickMember{std::move(lobbyId), std::move(member)}, WithResult(std::move(done)));
}

// The session caches a change before it passes the notice on, so a handler that reads `Joined`
// finds the new state there. Only a status notice carries a status that means anything here.
void Lobbies::Raise(const protocol::LobbyNotice& notice) {
    using enum protocol::LobbyChange;
    switch (notice.change) {
        case Lobby: return onLobbyUpdate.Raise(notice.lobbyId);
        case MemberAttributes: return onMemberUpdate.Raise(notice.lobbyId, notice.member);
        case MemberStatus: return onMemberStatus.Raise(notice.lobbyId, notice.member, notice.status);
    }
}

}  // namespace orvale::online
