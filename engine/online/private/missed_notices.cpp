/*
 * Compares two states of a lobby and lists the differences as notices, in a fixed order:
 * departures, then arrivals and changed member attributes, then the lobby's own attributes or
 * settings.
 */
#include "engine/online/private/missed_notices.h"

namespace orvale::online {

using namespace protocol;

std::vector<LobbyNotice> MissedNotices(const LobbyDetails& before, const std::optional<LobbyDetails>& after,
                                       const ProductUserId& user, bool wasKicked) {
    using enum LobbyMemberStatus;
    const auto& id = before.lobbyId;
    // With the lobby gone, the user's own exit is the only notice; the other members get none.
    if (!after) return {{id, LobbyChange::MemberStatus, user, wasKicked ? Kicked : Closed}};

    std::vector<LobbyNotice> notices;
    for (const auto& member : before.members) {
        if (!after->FindMember(member.id)) notices.push_back({id, LobbyChange::MemberStatus, member.id, Left});
    }
    for (const auto& member : after->members) {
        if (const auto* known = before.FindMember(member.id); !known) {
            // A newcomer gets only `Joined`, since its attributes are already in `after`.
            notices.push_back({id, LobbyChange::MemberStatus, member.id, Joined});
        } else if (known->attributes != member.attributes) {
            notices.push_back({id, LobbyChange::MemberAttributes, member.id});
        }
    }
    if (before.attributes != after->attributes || before.settings != after->settings) {
        notices.push_back({id, LobbyChange::Lobby});
    }
    return notices;
}

}  // namespace orvale::online
