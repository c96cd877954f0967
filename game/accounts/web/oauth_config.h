#pragma once

#include <string>

#include "engine/data/fields.h"

namespace orvale {

struct GoogleOAuthInfo {
    /// For the browser's sign-in, both in Base64. The game ships without them.
    std::string webClientId;
    std::string webClientSecret;
    /// The schemes and hosts of the issuer's two endpoints.
    std::string authorizationOrigin;
    std::string tokenOrigin;

    ORVALE_RECORD(GoogleOAuthInfo, webClientId, webClientSecret, authorizationOrigin, tokenOrigin)
};

/// For a phone's own sign-in sheet.
struct AndroidSignInConfig {
    std::string googleLoginClientID;
    std::string googleLoginNonce;

    ORVALE_RECORD(AndroidSignInConfig, googleLoginClientID, googleLoginNonce)
};

/// How the game is registered with the issuer of ID tokens.
struct SO_OAuthConfig {
    static constexpr const char* Address = "Assets/Resources/OAuthConfig.asset";

    /// Where the browser is sent back to, which must be the very address that is registered.
    std::string loopbackHost = "127.0.0.1";
    int fixedPort = 51234;
    int timeoutSeconds = 300;
    GoogleOAuthInfo googleInfo;
    AndroidSignInConfig androidConfig;

    std::string GetWebClientId() const;
    std::string GetWebClientSecret() const;

    /// The game's own, looked for once a run; null when it is missing.
    static const SO_OAuthConfig* Find();

    ORVALE_RECORD(SO_OAuthConfig, loopbackHost, fixedPort, timeoutSeconds, googleInfo, androidConfig)
};

}  // namespace orvale
