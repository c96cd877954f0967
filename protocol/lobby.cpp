/*
 * Checks and collects the settings of lobbies, changes and searches, and answers questions about a
 * lobby's state. The setters test their input first and leave the object untouched when they
 * refuse it. The fields are public, though, so `IsWellFormed` applies the same limits again to a
 * modification that was filled in another way, such as by decoding.
 */
#include "protocol/lobby.h"

#include <algorithm>

namespace orvale::protocol {
namespace {

bool IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= MaxKeyBytes;
}

// Limits count bytes, not characters. A value may be empty, a key may not.
bool IsValidAttribute(std::string_view key, std::string_view value) {
    return IsValidKey(key) && value.size() <= MaxValueBytes;
}

bool AreValid(const Attributes& attributes) {
    return std::ranges::all_of(attributes, [](const auto& pair) { return IsValidAttribute(pair.first, pair.second); });
}

Result Add(Attributes& attributes, std::string key, std::string value) {
    if (!IsValidAttribute(key, value)) return Result::InvalidParameters;
    attributes.insert_or_assign(std::move(key), std::move(value));
    return Result::Success;
}

}  // namespace

bool IsValidMemberLimit(std::uint32_t count) {
    return count >= 1 && count <= MaxLobbyMembers;
}

// The `min` keeps the unsigned subtraction from wrapping: with a limit of 2 and 3 members it gives
// 2 - 2 = 0.
std::uint32_t LobbyDetails::AvailableSlots() const {
    return settings.maxMembers - std::min(settings.maxMembers, static_cast<std::uint32_t>(members.size()));
}

std::optional<std::string> LobbyDetails::Attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    if (found == attributes.end()) return std::nullopt;
    return found->second;
}

// The pointer leads into `members`, so it holds only until that vector changes; null when the id
// is absent.
const LobbyMember* LobbyDetails::FindMember(const ProductUserId& id) const {
    const auto found = std::ranges::find(members, id, &LobbyMember::id);
    return found == members.end() ? nullptr : &*found;
}

Result LobbyModification::SetMaxMembers(std::uint32_t count) {
    if (!IsValidMemberLimit(count)) return Result::InvalidParameters;
    maxMembers = count;
    return Result::Success;
}

Result LobbyModification::AddAttribute(std::string key, std::string value) {
    return Add(attributes, std::move(key), std::move(value));
}

Result LobbyModification::RemoveAttribute(std::string key) {
    if (!IsValidKey(key)) return Result::InvalidParameters;
    // Dropping a value added earlier lets the removal win over it.
    attributes.erase(key);
    removedAttributes.push_back(std::move(key));
    return Result::Success;
}

Result LobbyModification::AddMemberAttribute(std::string key, std::string value) {
    return Add(memberAttributes, std::move(key), std::move(value));
}

// Member attributes are left out, since a member may change its own without being the owner.
bool LobbyModification::ChangesLobby() const {
    return permissionLevel || maxMembers || allowInvites || !attributes.empty() || !removedAttributes.empty();
}

// Tests each key and value alone; the limits on their count and total size are not applied here.
bool LobbyModification::IsWellFormed() const {
    return (!maxMembers || IsValidMemberLimit(*maxMembers)) && AreValid(attributes) && AreValid(memberAttributes) &&
           std::ranges::all_of(removedAttributes, IsValidKey);
}

Result LobbySearch::SetLobbyId(std::string id) {
    // An empty `lobbyId` means that no id was given, so an empty id is refused.
    if (!IsValidKey(id)) return Result::InvalidParameters;
    lobbyId = std::move(id);
    return Result::Success;
}

Result LobbySearch::SetParameter(std::string key, std::string value) {
    return Add(parameters, std::move(key), std::move(value));
}

}  // namespace orvale::protocol
