// The sign-in sheets of the platforms. Each helper calls back once, with an empty identity after any failure.
#pragma once

#include <functional>

#include "engine/system/platform_sign_in.h"
#include "game/accounts/web/oauth_config.h"

namespace orvale {

using IdentityCallback = std::function<void(const PlatformIdentity&)>;

namespace EOSGoogleNativeLoginHelper {

void GetGoogleIdToken(const AndroidSignInConfig& config, IdentityCallback callback);

}  // namespace EOSGoogleNativeLoginHelper

namespace EOSAppleLoginHelper {

inline constexpr float LoginTimeoutSeconds = 300;

/// A sheet that is still open after the time limit is no longer listened to, and never calls back.
void RequestTokenAndUsername(IdentityCallback callback);

}  // namespace EOSAppleLoginHelper

}  // namespace orvale
