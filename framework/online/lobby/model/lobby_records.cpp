/*
 * Builds the game's own records of a lobby from the details that the service gives. A snapshot and
 * a search result both start from the summary; the snapshot adds the members, and the search
 * result adds the password flag and a reduced set of attributes.
 */
#include "framework/online/lobby/model/lobby_records.h"

#include <algorithm>

#include "framework/online/lobby/model/lobby_attributes.h"

namespace orvale {

using LobbyAttributeReader::GetAttribute;
namespace Key = LobbyConstants::Attributes;

// `CurrentMembers` is worked out from two other members, which must therefore be initialized
// before it: with 4 places and 1 free, it is 3.
LobbySummary::LobbySummary(const online::LobbyDetails& details)
    : LobbyId(details.lobbyId),
      OwnerId(details.owner),
      MaxMembers(details.settings.maxMembers),
      AvailableSlots(details.AvailableSlots()),
      CurrentMembers(MaxMembers - AvailableSlots) {}

LobbySnapshot::LobbySnapshot(const online::LobbyDetails& details)
    : LobbySummary(details), Attributes(details.attributes) {
    for (const auto& [id, attributes] : details.members) {
        const std::string name = GetAttribute(attributes, LobbyConstants::MemberAttributes::UserName).value_or("");
        // `OwnerId` was set by the base constructor. A member without a user name gets an empty
        // one.
        Members.push_back({id, name, id == OwnerId, attributes});
    }
}

const LobbyMemberData* LobbySnapshot::FindMember(const ProductUserId& id) const {
    const auto member = std::ranges::find(Members, id, &LobbyMemberData::ProductUserId);
    // Points into `Members`, so it is valid only while this snapshot lives and its list is
    // unchanged.
    return member == Members.end() ? nullptr : &*member;
}

std::vector<ProductUserId> LobbySnapshot::GetAllMemberIds() const {
    std::vector<ProductUserId> ids;
    for (const LobbyMemberData& member : Members) ids.push_back(member.ProductUserId);
    return ids;
}

LobbySearchResult::LobbySearchResult(const online::LobbyDetails& details)
    : LobbySummary(details),
      HasPassword(LobbyAttributeReader::GetBoolAttribute(details.attributes, Key::HasPassword)),
      CustomAttributes(details.attributes) {
    // Works on the copy, so `HasPassword`, read from the details, is unaffected. Other keys, such
    // as `RoomCode`, stay visible.
    for (const char* key : {Key::Password, Key::HasPassword, Key::GameStarted, Key::OriginalMembers})
        CustomAttributes.erase(key);
}

}  // namespace orvale
