#include "game/accounts/providers/login_installers.h"

#include "framework/online/login/login_provider_registry.h"
#include "game/accounts/providers/device_id_login_provider.h"
#include "game/accounts/providers/google_login_provider.h"
#include "game/common/game_log.h"

namespace orvale {

void InstallLoginProviders() {
    using LoginProviderRegistry::New;
    LoginProviderRegistry::Register(DeviceIdLoginProvider::Name, New<DeviceIdLoginProvider>);
    LoginProviderRegistry::Register(GoogleLoginProvider::Name, New<GoogleLoginProvider>);
    GameLog{"GoogleLoginInstaller", "System"}.Info("Google login provider installed");
}

}  // namespace orvale
