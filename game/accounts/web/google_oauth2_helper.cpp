/*
 * Fills in Google's endpoints, client credentials and query parameters for the general browser
 * flow, then hands that flow the rest of the work. Each sign-in makes a fresh random verifier. Its
 * hash goes out in the browser's address and the verifier itself in the later token request, so
 * both must come from the same call.
 */
#include "game/accounts/web/google_oauth2_helper.h"

#include "engine/system/crypto.h"
#include "game/accounts/web/json_web_token.h"

namespace orvale::GoogleOAuth2Helper {

std::string GenerateCodeVerifier() {
    // 32 bytes become 43 characters once the padding is dropped, the shortest verifier that RFC
    // 7636 allows.
    return Base64UrlEncode(Crypto::RandomBytes(32));
}

std::string GenerateCodeChallenge(std::string_view verifier) {
    // The hash is taken over the encoded text, not the random bytes behind it, because that text
    // is what the token endpoint receives and hashes again.
    return Base64UrlEncode(Crypto::Sha256(verifier));
}

Task<WebOAuth2Helper::OAuth2Result> SignInAsync(const SO_OAuthConfig& settings, std::vector<std::string> scopes,
                                                CancellationToken cancellation) {
    const std::string verifier = GenerateCodeVerifier();
    WebOAuth2Helper::OAuth2Config config{
        .AuthorizationEndpoint = settings.googleInfo.authorizationOrigin + "/o/oauth2/v2/auth",
        .TokenEndpoint = settings.googleInfo.tokenOrigin + "/token",
        .ClientId = settings.GetWebClientId(),
        .ClientSecret = settings.GetWebClientSecret(),
        .CodeVerifier = verifier,
        .Scopes = std::move(scopes),
        .RedirectHost = settings.loopbackHost,
        .AdditionalParams = {{"response_type", "code"},
                             {"access_type", "offline"},
                             {"prompt", "consent"},
                             {"include_granted_scopes", "true"},
                             {"code_challenge", GenerateCodeChallenge(verifier)},
                             {"code_challenge_method", "S256"}},
        .Port = settings.fixedPort,
        .TimeoutSeconds = settings.timeoutSeconds,
    };
    return WebOAuth2Helper::StartAuthFlowAsync(std::move(config), std::move(cancellation));
}

}  // namespace orvale::GoogleOAuth2Helper
