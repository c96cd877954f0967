#include "game/accounts/providers/google_login_provider.h"

#include "engine/system/platform_sign_in.h"
#include "engine/system/unicode.h"
#include "framework/core/state/cts_helper.h"
#include "game/accounts/providers/eos_auth_diagnostics.h"
#include "game/accounts/providers/native_login_helpers.h"
#include "game/accounts/web/google_oauth2_helper.h"
#include "game/accounts/web/json_web_token.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"GoogleLoginProvider", "System"};
constexpr size_t MaxDisplayNameLength = 31;

/// Only the newest flow's token is not cancelled.
struct WebFlow {
    CtsHelper cts;
};

void HandOver(const ILoginProvider::OnSuccess& onSuccess, const std::string& idToken, std::string name) {
    EOSAuthDiagnostics::RegisterFromJwt(GoogleLoginProvider::Name, idToken);
    onSuccess({.ExternalType = online::ExternalCredentialType::GoogleIdToken,
               .Token = idToken,
               .DisplayName = std::move(name)});
}

}  // namespace

bool GoogleLoginProvider::IsAvailable() {
    return PlatformSignIn::Instance().HasActivity() && PlatformSignIn::Instance().Google();
}

void GoogleLoginProvider::StartLogin(OnSuccess onSuccess, OnError onError) {
    EOSAuthDiagnostics::Clear();
    const SO_OAuthConfig* config = SO_OAuthConfig::Find();
    if (!config) return onError("SO_OAuthConfig is not found at Resources/OAuthConfig.asset");

    EOSGoogleNativeLoginHelper::GetGoogleIdToken(config->androidConfig, [=](const PlatformIdentity& identity) {
        if (identity.idToken.empty()) return onError("Failed to get Google ID token");
        HandOver(onSuccess, identity.idToken, identity.name);
    });
}

Task<> GoogleLoginProvider::LoginWithWebOAuth2(OnSuccess onSuccess, OnError onError, SO_OAuthConfig oauthConfig) {
    if (oauthConfig.GetWebClientId().empty()) {
        co_return onError("Google WebClientId is not configured in SO_OAuthConfig.googleInfo");
    }
    Service<WebFlow>().cts.Reset();
    const CancellationToken superseded = Service<WebFlow>().cts.Token();

    const std::vector<std::string> scopes{"openid", "email", "profile"};
    WebOAuth2Helper::OAuth2Result result;
    try {
        result = co_await GoogleOAuth2Helper::SignInAsync(oauthConfig, scopes, superseded);
    } catch (const std::exception& error) {
        if (!superseded.IsCancelled()) onError(fmt::format("Google OAuth2 error: {}", error.what()));
        co_return;
    }

    if (superseded.IsCancelled()) co_return;
    if (!result.Success) co_return onError("Google OAuth2 failed: " + result.Error);
    if (result.IdToken.empty()) co_return onError("Failed to get Google ID token from OAuth2 response");
    HandOver(onSuccess, result.IdToken, ExtractDisplayNameFromJwt(result.IdToken, RuntimeEnvironmentResolver::IsDev()));
}

std::string GoogleLoginProvider::ExtractDisplayNameFromJwt(std::string_view idToken, bool logDebugInfo) {
    try {
        if (const auto payload = ReadJwtPayload(idToken)) {
            const auto& [iss, aud, sub, name, email] = *payload;
            if (logDebugInfo) Logger.Info("ID Token Info: iss={}, aud={}, sub={}, email={}", iss, aud, sub, email);
            for (const std::string& text : {name, email, sub}) {
                if (!text.empty())
                    return Unicode::FromCodePoints(Unicode::ToCodePoints(text).substr(0, MaxDisplayNameLength));
            }
        }
    } catch (const DataError& error) {
        Logger.Warning("Failed to extract display name from JWT: {}", error.what());
    }
    return "GoogleUser";
}

}  // namespace orvale
