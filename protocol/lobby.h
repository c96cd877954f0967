#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "protocol/account.h"
#include "protocol/result.h"

namespace orvale::protocol {

using Attributes = std::map<std::string, std::string, std::less<>>;

inline constexpr std::uint32_t MaxLobbyMembers = 16;
inline constexpr std::uint32_t MaxSearchResults = 50;
inline constexpr std::size_t MaxKeyBytes = 64;
inline constexpr std::size_t MaxValueBytes = 1000;
/// For one lobby, and for each of its members.
inline constexpr std::size_t MaxAttributeCount = 32;
inline constexpr std::size_t MaxAttributeBytes = 4096;

/// The lobby attributes that the server itself understands. No two lobbies share a room code, and the password
/// is seen by members only and asked of newcomers while the flag is "1".
inline constexpr std::string_view RoomCodeKey = "ROOM_CODE";
inline constexpr std::string_view PasswordKey = "PASSWORD";
inline constexpr std::string_view HasPasswordKey = "HAS_PASSWORD";

enum class LobbyPermissionLevel : std::uint8_t {
    Publicadvertised,  ///< Found by any search.
    Joinviapresence,   ///< Found only by its id or its room code.
    Inviteonly,        ///< Neither found nor joined.
};
BOOST_DESCRIBE_ENUM(LobbyPermissionLevel, Publicadvertised, Joinviapresence, Inviteonly)

/// What happened to a member. The host never changes, so the server does not send `Promoted`.
enum class LobbyMemberStatus : std::uint8_t { Joined, Left, Disconnected, Kicked, Promoted, Closed };
BOOST_DESCRIBE_ENUM(LobbyMemberStatus, Joined, Left, Disconnected, Kicked, Promoted, Closed)

struct LobbySettings {
    std::uint32_t maxMembers = 2;
    LobbyPermissionLevel permissionLevel = LobbyPermissionLevel::Publicadvertised;
    bool allowInvites = true;
    std::string bucketId;

    bool operator==(const LobbySettings&) const = default;
};

struct LobbyMember {
    ProductUserId id;
    Attributes attributes;

    bool operator==(const LobbyMember&) const = default;
};

/// A lobby at one moment. One found by a search lacks the password and its members' attributes.
struct LobbyDetails {
    std::string lobbyId;
    ProductUserId owner;
    LobbySettings settings;
    Attributes attributes;
    std::vector<LobbyMember> members;  ///< In the order they joined.

    std::uint32_t AvailableSlots() const;
    std::optional<std::string> Attribute(std::string_view key) const;
    const LobbyMember* FindMember(const ProductUserId& id) const;

    bool operator==(const LobbyDetails&) const = default;
};

/// Changes that are applied together or not at all. Only the owner may change more than its own member attributes.
/// The adding calls refuse, with `InvalidParameters`, what the server would refuse.
struct LobbyModification {
    std::optional<LobbyPermissionLevel> permissionLevel;
    std::optional<std::uint32_t> maxMembers;
    std::optional<bool> allowInvites;
    Attributes attributes;
    std::vector<std::string> removedAttributes;
    Attributes memberAttributes;

    Result SetMaxMembers(std::uint32_t count);
    Result AddAttribute(std::string key, std::string value);
    Result RemoveAttribute(std::string key);
    Result AddMemberAttribute(std::string key, std::string value);

    bool ChangesLobby() const;
    bool IsWellFormed() const;
};

/// Finds the lobbies that have the id, when one is given, and every one of the attributes.
struct LobbySearch {
    std::uint32_t maxResults = 1;
    std::string lobbyId;
    Attributes parameters;

    Result SetLobbyId(std::string id);
    Result SetParameter(std::string key, std::string value);
};

bool IsValidMemberLimit(std::uint32_t count);

}  // namespace orvale::protocol
