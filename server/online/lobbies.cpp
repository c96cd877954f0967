/*
 * Keeps each lobby in a map by its id and reaches it through two indexes of plain pointers into
 * that map, one by seated user and one by room code. A request is checked before it changes
 * anything, so a refused one leaves lobbies and seats as they were. Seats are given up through
 * Unseat, which hands over to Close when the owner goes, and Close clears both indexes along with
 * the lobby. Changes queue their notices in the order made, until TakeNotices empties the queue.
 * Nothing here takes a lock, so callers must keep changes apart.
 */
#include "server/online/lobbies.h"

#include <algorithm>

#include "protocol/digest.h"

namespace orvale::server {

using namespace protocol;

namespace {

// Keys and values count together, and both limits may be reached exactly.
bool Fits(const Attributes& attributes) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : attributes) bytes += key.size() + value.size();
    return attributes.size() <= MaxAttributeCount && bytes <= MaxAttributeBytes;
}

void Merge(Attributes& attributes, const Attributes& changes) {
    for (const auto& [key, value] : changes) attributes.insert_or_assign(key, value);
}

// The user must be seated in the lobby: there is no answer for one who is not.
LobbyMember& MemberOf(LobbyDetails& lobby, const ProductUserId& user) {
    return *std::ranges::find(lobby.members, user, &LobbyMember::id);
}

// Works on its own copy, so that Update can still refuse the outcome with the live lobby
// untouched. Removals come before writes: a key both removed and set to "b" ends as "b", not
// missing.
LobbyDetails Modified(LobbyDetails lobby, const ProductUserId& writer, const LobbyModification& modification) {
    auto& settings = lobby.settings;
    settings.permissionLevel = modification.permissionLevel.value_or(settings.permissionLevel);
    settings.maxMembers = modification.maxMembers.value_or(settings.maxMembers);
    settings.allowInvites = modification.allowInvites.value_or(settings.allowInvites);
    for (const auto& key : modification.removedAttributes) lobby.attributes.erase(key);
    Merge(lobby.attributes, modification.attributes);
    Merge(MemberOf(lobby, writer).attributes, modification.memberAttributes);
    return lobby;
}

LobbyDetails AsStrangersSeeIt(LobbyDetails lobby) {
    lobby.attributes.erase(std::string(PasswordKey));
    for (auto& member : lobby.members) member.attributes.clear();
    return lobby;
}

bool Matches(const LobbyDetails& lobby, const LobbySearch& search) {
    // A search that could match on the password would be a way to guess it without being throttled.
    return std::ranges::all_of(search.parameters, [&](const auto& wanted) {
        // An attribute that the lobby lacks equals no wanted value, and a search without
        // parameters matches every lobby.
        return wanted.first != PasswordKey && lobby.Attribute(wanted.first) == wanted.second;
    });
}

}  // namespace

// The first Update that writes lobby attributes sets `published`, and nothing clears it; the
// permission level can change later, so a lobby may open and shut again.
bool Lobbies::Lobby::IsOpen() const {
    return published && details.settings.permissionLevel != LobbyPermissionLevel::Inviteonly;
}

Result Lobbies::Create(const User& user, const LobbySettings& settings) {
    // Checked ahead of Unseat, so that a refused request does not cost the player its present
    // seat.
    if (!IsValidMemberLimit(settings.maxMembers) || settings.bucketId.size() > MaxKeyBytes) {
        return Result::InvalidParameters;
    }
    Unseat(user, LobbyMemberStatus::Left);

    const auto id = RandomHex(16);
    const LobbyDetails details{.lobbyId = id, .owner = user, .settings = settings, .members = {{user}}};
    // Elements of a std::map stay put while others come and go, so the seat's pointer holds until
    // Close erases this lobby.
    _seats[user] =
        &_lobbies.try_emplace(id, Lobby{details, {_guessesPerLobby, _wrongGuessesHeldBack, _guessersPerLobby}})
             .first->second;
    return Result::Success;
}

// An id or a room code leads to one lobby at most, which must still be open and match every
// parameter; without either, the lobbies are scanned. Finding nothing is still a Success.
Result Lobbies::Find(const LobbySearch& search, std::vector<LobbyDetails>& found) const {
    if (search.maxResults == 0 || search.parameters.size() > MaxAttributeCount) return Result::InvalidParameters;
    const auto consider = [&](const Lobby& lobby) {
        if (lobby.IsOpen() && Matches(lobby.details, search)) found.push_back(AsStrangersSeeIt(lobby.details));
    };

    if (!search.lobbyId.empty()) {
        if (const auto named = _lobbies.find(search.lobbyId); named != _lobbies.end()) consider(named->second);
    } else if (const auto code = search.parameters.find(RoomCodeKey); code != search.parameters.end()) {
        if (const auto coded = _roomCodes.find(code->second); coded != _roomCodes.end()) consider(*coded->second);
    } else {
        for (const auto& [id, lobby] : _lobbies) {
            if (found.size() == std::min(search.maxResults, MaxSearchResults)) break;
            // Lobbies of other levels never turn up in a scan; whoever looks for them must name
            // the id or the room code.
            if (lobby.details.settings.permissionLevel == LobbyPermissionLevel::Publicadvertised) consider(lobby);
        }
    }
    return Result::Success;
}

Result Lobbies::CheckPassword(const std::string& lobbyId, const std::string& password, const Requester& caller,
                              Time now) {
    const auto found = _lobbies.find(lobbyId);
    // A lobby that is not open gets the same answer as one that does not exist, so the caller
    // cannot tell them apart.
    if (found == _lobbies.end() || !found->second.IsOpen()) return Result::NotFound;
    auto& lobby = found->second;
    if (lobby.details.Attribute(HasPasswordKey) != "1") return Result::Success;
    // An empty password is turned away before the budgets are consulted, and costs nothing.
    if (password.empty()) return Result::WrongPassword;

    // Comes before the comparison, so that a caller who is held back does not learn even that a
    // password was right.
    if (!_guesses.Allows(caller, now) || lobby.guesses.HoldsBack(caller, !_guesses.IsRested(caller, now), now)) {
        return Result::TooManyRequests;
    }
    if (SecretsMatch(password, lobby.details.Attribute(PasswordKey).value_or(""))) return Result::Success;
    _guesses.Spend(caller, now);
    lobby.guesses.NoteWrongGuess(caller, now);
    return Result::WrongPassword;
}

Result Lobbies::Join(const User& user, const JoinLobby& join, const Requester& caller, Time now) {
    if (const auto result = CheckPassword(join.lobbyId, join.password, caller, now); result != Result::Success) {
        return result;
    }
    // The check above has found the lobby, so at() cannot throw.
    auto& lobby = _lobbies.at(join.lobbyId);
    if (lobby.details.FindMember(user)) {
        // The player gave the lobby up on its own side only, and now starts afresh in the seat it still holds.
        MemberOf(lobby.details, user).attributes.clear();
    } else {
        if (lobby.details.AvailableSlots() == 0) return Result::LimitExceeded;
        // Done only once a free slot is certain. It may close a lobby the player owned, but not
        // this one: the player is no member here, so it cannot be the owner, and the reference
        // stays good.
        Unseat(user, LobbyMemberStatus::Left);
        lobby.details.members.push_back({user});
        _seats[user] = &lobby;
    }
    // The newcomer is already in the member list, so it gets this notice too.
    Announce(lobby, LobbyChange::MemberStatus, user, LobbyMemberStatus::Joined);
    return Result::Success;
}

Result Lobbies::Leave(const User& user, const std::string& lobbyId) {
    if (!SeatedIn(user, lobbyId)) return Result::NotFound;
    Unseat(user, LobbyMemberStatus::Left);
    return Result::Success;
}

Result Lobbies::Destroy(const User& user, const std::string& lobbyId) {
    auto* lobby = SeatedIn(user, lobbyId);
    if (!lobby) return Result::NotFound;
    if (lobby->details.owner != user) return Result::LobbyNotOwner;
    Close(*lobby);
    return Result::Success;
}

Result Lobbies::Update(const User& user, const std::string& lobbyId, const LobbyModification& modification) {
    auto* lobby = SeatedIn(user, lobbyId);
    if (!lobby) return Result::NotFound;
    if (modification.ChangesLobby() && lobby->details.owner != user) return Result::LobbyNotOwner;
    if (!modification.IsWellFormed()) return Result::InvalidParameters;

    auto next = Modified(lobby->details, user, modification);
    // A lower limit never pushes members out: with five seated, a limit of four is refused and
    // five is accepted.
    if (next.settings.maxMembers < next.members.size()) return Result::InvalidParameters;
    if (!Fits(next.attributes) || !Fits(MemberOf(next, user).attributes)) return Result::LimitExceeded;

    const auto oldCode = lobby->details.Attribute(RoomCodeKey);
    if (const auto code = next.Attribute(RoomCodeKey); code != oldCode) {
        // The last check that can refuse. The new code is claimed before the old one is freed, so
        // a code already taken leaves the index as it was.
        if (code && !_roomCodes.try_emplace(*code, lobby).second) return Result::DuplicateNotAllowed;
        if (oldCode) _roomCodes.erase(*oldCode);
    }

    lobby->details = std::move(next);
    // Writing member attributes alone does not publish the lobby.
    if (!modification.attributes.empty()) lobby->published = true;
    if (modification.ChangesLobby()) Announce(*lobby, LobbyChange::Lobby);
    if (!modification.memberAttributes.empty()) Announce(*lobby, LobbyChange::MemberAttributes, user);
    return Result::Success;
}

Result Lobbies::Kick(const User& user, const std::string& lobbyId, const User& target) {
    const auto* lobby = SeatedIn(user, lobbyId);
    if (!lobby) return Result::NotFound;
    if (lobby->details.owner != user) return Result::LobbyNotOwner;
    if (target == user) return Result::InvalidParameters;
    if (!lobby->details.FindMember(target)) return Result::NotFound;
    // The target is told separately, since Unseat announces only to those who remain. It cannot be
    // the owner here, so the lobby stays.
    Dismiss(*lobby, target, LobbyMemberStatus::Kicked);
    Unseat(target, LobbyMemberStatus::Kicked);
    return Result::Success;
}

void Lobbies::Unseat(const User& user, LobbyMemberStatus why) {
    const auto seat = _seats.find(user);
    if (seat == _seats.end()) return;
    auto& lobby = *seat->second;
    // The reason is not passed on: the other members hear Closed, and the owner hears nothing.
    if (lobby.details.owner == user) return Close(lobby);

    _seats.erase(seat);
    // Removed before the announcement, so that the notice shows the lobby without the user and
    // does not go to it.
    std::erase_if(lobby.details.members, [&](const LobbyMember& member) { return member.id == user; });
    Announce(lobby, LobbyChange::MemberStatus, user, why);
}

const LobbyDetails* Lobbies::LobbyOf(const User& user) const {
    const auto seat = _seats.find(user);
    return seat == _seats.end() ? nullptr : &seat->second->details;
}

// Null both for a user without a seat and for one seated in another lobby.
Lobbies::Lobby* Lobbies::SeatedIn(const User& user, const std::string& lobbyId) {
    const auto seat = _seats.find(user);
    return seat != _seats.end() && seat->second->details.lobbyId == lobbyId ? seat->second : nullptr;
}

// Notices and indexes are dealt with while the details still exist; the caller's reference is dead
// on return.
void Lobbies::Close(Lobby& lobby) {
    for (const auto& member : lobby.details.members) {
        _seats.erase(member.id);
        if (member.id != lobby.details.owner) Dismiss(lobby, member.id, LobbyMemberStatus::Closed);
    }
    if (const auto code = lobby.details.Attribute(RoomCodeKey)) _roomCodes.erase(*code);
    _lobbies.erase(_lobbies.find(lobby.details.lobbyId));
}

void Lobbies::Announce(const Lobby& lobby, LobbyChange change, const User& member, LobbyMemberStatus status) {
    LobbyNotice notice{lobby.details.lobbyId, change, member, status};
    if (change == LobbyChange::MemberAttributes) {
        // The member must still be seated for this. Other changes carry a copy of the whole lobby
        // as it stands at this moment.
        notice.memberAttributes = lobby.details.FindMember(member)->attributes;
    } else {
        notice.lobby = lobby.details;
    }
    for (const auto& recipient : lobby.details.members) _notices.push_back({recipient.id, notice});
}

void Lobbies::Dismiss(const Lobby& lobby, const User& member, LobbyMemberStatus why) {
    // A status notice without a lobby is what NoticePace::Add recognises as putting the recipient
    // out.
    _notices.push_back({member, {lobby.details.lobbyId, LobbyChange::MemberStatus, member, why, std::nullopt}});
}

}  // namespace orvale::server
