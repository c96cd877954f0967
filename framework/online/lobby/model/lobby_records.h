#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/online/types.h"
#include "framework/online/lobby/model/lobby_constants.h"

namespace orvale {

using online::ProductUserId;

enum class LobbyLeftReason {
    VoluntaryLeave,
    HostDestroyed,             ///< The owner's own dissolution, as the owner hears of it.
    HostVoluntarilyDestroyed,  ///< The same, as a guest does.
    HostDisconnected,
    Kicked,
    LocalConnectionLost,
};
BOOST_DESCRIBE_ENUM(LobbyLeftReason, VoluntaryLeave, HostDestroyed, HostVoluntarilyDestroyed, HostDisconnected, Kicked,
                    LocalConnectionLost)

struct LobbyMemberData {
    online::ProductUserId ProductUserId;

    /// Chosen by that player: show it literally.
    std::string DisplayName;
    bool IsOwner = false;
    online::Attributes Attributes;

    bool operator==(const LobbyMemberData&) const = default;
};

using LobbyMembers = std::vector<LobbyMemberData>;

/// What can be seen of a lobby from inside or outside.
struct LobbySummary {
    LobbySummary() = default;
    explicit LobbySummary(const online::LobbyDetails& details);

    std::string LobbyId;
    ProductUserId OwnerId;
    uint32_t MaxMembers = 0;
    uint32_t AvailableSlots = 0;
    uint32_t CurrentMembers = 0;
};

/// The joined lobby at one moment.
struct LobbySnapshot : LobbySummary {
    explicit LobbySnapshot(const online::LobbyDetails& details);

    const LobbyMemberData* FindMember(const ProductUserId& id) const;
    std::vector<ProductUserId> GetAllMemberIds() const;

    online::Attributes Attributes;

    /// In the order they joined.
    LobbyMembers Members;
};

struct LobbySearchResult : LobbySummary {
    LobbySearchResult() = default;
    explicit LobbySearchResult(const online::LobbyDetails& details);

    bool HasPassword = false;

    /// All but those about the password and the game's start.
    online::Attributes CustomAttributes;
};

struct LobbyCreateOptions {
    uint32_t MaxPlayers = LobbyConstants::Defaults::MaxPlayers;
    bool HasPassword = false;

    /// Ignored without `HasPassword`.
    std::string Password;
    bool IsPublic = true;

    /// The service has no voice rooms, so this changes nothing.
    bool EnableVoiceChat = LobbyConstants::Defaults::EnableVoiceChat;
    bool AllowInvites = LobbyConstants::Defaults::AllowInvites;
    std::string BucketId = LobbyConstants::Defaults::BucketId;
};

struct LobbyJoinOptions {
    std::string LobbyId;
    std::string Password;
    bool IsRejoin = false;
};

/// A join that waits for the right password.
struct PendingJoinInfo {
    std::string LobbyId;
    std::string AttemptedPassword;
};

}  // namespace orvale
