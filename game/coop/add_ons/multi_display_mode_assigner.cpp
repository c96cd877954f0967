/*
 * Works out each player's camera mode without a message between the two machines. Both derive the
 * host's mode from lobby data; the owner takes it and the other player takes the opposite.
 */
#include "game/coop/add_ons/multi_display_mode_assigner.h"

#include "engine/system/unicode.h"
#include "framework/core/text/value_text.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"

namespace orvale::MultiDisplayModeAssigner {

using enum AnomalyDisplayType;

AnomalyDisplayType GetLocalPlayerDisplayType() {
    const auto lobby = EOSLobbyManager::Instance();
    if (!lobby || !lobby->IsInLobby()) return Infrared;
    // All means that nothing is forced. A forced mode is the host's, so both machines must force
    // the same one to end up with different modes.
    const AnomalyDisplayType forced =
        RuntimeEnvironmentResolver::IsDev() ? DebugOptionsStatic::Instance().ForceDisplayMode : All;
    const AnomalyDisplayType hostType = forced != All ? forced : GetHostDisplayType();
    return lobby->IsOwner() ? hostType : GetOppositeType(hostType);
}

AnomalyDisplayType GetHostDisplayType() {
    const auto lobby = EOSLobbyManager::Instance();
    if (!lobby) return Infrared;
    const auto chosen = ParseText<int>(lobby->Session().Attribute(HostCameraModeKey));
    // Any number but 2 gives infrared. The hash can be negative, and -3 % 2 is -1, hence the
    // comparison with 0 and not with 1.
    const bool isThermography = chosen ? *chosen == 2 : GetDeterministicHash(lobby->Session().LobbyId()) % 2 != 0;
    return isThermography ? Thermography : Infrared;
}

AnomalyDisplayType GetOppositeType(AnomalyDisplayType type) {
    return type == Infrared ? Thermography : Infrared;
}

int32_t GetDeterministicHash(std::string_view text) {
    if (text.empty()) return 0;
    // Unsigned, so that the multiplication wraps instead of overflowing.
    uint32_t hash = 2166136261;
    for (const char16_t unit : Unicode::ToUtf16(text)) hash = (hash ^ unit) * 16777619;
    return static_cast<int32_t>(hash);
}

}  // namespace orvale::MultiDisplayModeAssigner
