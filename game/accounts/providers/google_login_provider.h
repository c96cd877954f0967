#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "framework/online/login/login_provider.h"
#include "game/accounts/web/oauth_config.h"

namespace orvale {

/// Obtains a Google ID token from an Android phone's own sign-in sheet.
class GoogleLoginProvider : public ILoginProvider {
public:
    static constexpr const char* Name = "Google";

    std::string ProviderType() const override { return Name; }
    void StartLogin(OnSuccess onSuccess, OnError onError) override;

    /// Whether this device has the sheet.
    static bool IsAvailable();

    /// The other road to a token, through the system's browser. Nothing takes it yet.
    /// A flow that a newer one has replaced reports nothing.
    static Task<> LoginWithWebOAuth2(OnSuccess onSuccess, OnError onError, SO_OAuthConfig oauthConfig);
    /// Never empty, and 31 characters at most.
    static std::string ExtractDisplayNameFromJwt(std::string_view idToken, bool logDebugInfo);
};

}  // namespace orvale
