/*
 * Names the attribute keys, the texts used for values and the default settings that lobby code
 * shares. Writers and readers find each other only through these texts, so a key spelled
 * differently on one side reads as a missing attribute.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The vocabulary of lobby and member attributes. Every value is a text.
namespace orvale::LobbyConstants {

namespace Attributes {
inline constexpr char RoomCode[] = "ROOM_CODE";
inline constexpr char HostPuid[] = "HOST_PUID";
// `LobbySearchResult` removes this key, along with `HasPassword`, `GameStarted` and
// `OriginalMembers`, from the custom attributes it offers.
inline constexpr char Password[] = "PASSWORD";
inline constexpr char HasPassword[] = "HAS_PASSWORD";
inline constexpr char GameStarted[] = "GAME_STARTED";
inline constexpr char OriginalMembers[] = "ORIGINAL_MEMBERS";
inline constexpr char DissolveReason[] = "DISSOLVE_REASON";
inline constexpr char MaxPlayers[] = "MAX_PLAYERS";
}  // namespace Attributes

namespace MemberAttributes {
inline constexpr char Heartbeat[] = "HEARTBEAT";
inline constexpr char UserName[] = "USER_NAME";
}  // namespace MemberAttributes

namespace DissolveReasons {
inline constexpr char Voluntary[] = "VOLUNTARY";
}

namespace BoolValues {
inline constexpr char True[] = "1";
inline constexpr char False[] = "0";

constexpr const char* ToString(bool value) {
    return value ? True : False;
}
constexpr bool ToBool(std::string_view text) {
    // Compares the characters, not the pointers. Anything but "1" is false, including "true" and
    // empty text.
    return text == True;
}
}  // namespace BoolValues

namespace Formats {
// An id that contained this character would be split in two by `ParseMemberList`.
inline constexpr char MemberSeparator = ',';
}

namespace Logging {
inline constexpr char Prefix[] = "EOSLobby";
}

namespace Defaults {
inline constexpr uint32_t MaxPlayers = 4;
inline constexpr uint32_t MaxSearchResults = 20;
inline constexpr char BucketId[] = "MyGame:Default";
inline constexpr bool EnableVoiceChat = true;
inline constexpr bool AllowInvites = true;
inline constexpr int RoomCodeDigits = 6;
}  // namespace Defaults

}  // namespace orvale::LobbyConstants
