#include "game/accounts/providers/unsupported_providers.h"

#include "game/accounts/providers/eos_auth_diagnostics.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

void Refuse(std::string_view header, const std::string& reason, const ILoginProvider::OnError& onError) {
    EOSAuthDiagnostics::Clear();
    GameLog{header, "System"}.Warning("{}", reason);
    onError(reason);
}

}  // namespace

void AppleLoginProvider::StartLogin(OnSuccess, OnError onError) {
    Refuse("AppleLoginProvider", "Apple Sign In is only available on iOS/macOS devices", onError);
}

void SteamLoginProvider::StartLogin(OnSuccess, OnError onError) {
    Refuse("SteamLoginProvider", "Steam login is not supported on this platform", onError);
}

}  // namespace orvale
