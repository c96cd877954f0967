#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/accounts/web/oauth_config.h"
#include "game/accounts/web/web_oauth2_helper.h"

/// The browser's sign-in with Google's parameters and a proof key (RFC 7636).
namespace orvale::GoogleOAuth2Helper {

Task<WebOAuth2Helper::OAuth2Result> SignInAsync(const SO_OAuthConfig& settings, std::vector<std::string> scopes,
                                                CancellationToken cancellation);

std::string GenerateCodeVerifier();
std::string GenerateCodeChallenge(std::string_view verifier);

}  // namespace orvale::GoogleOAuth2Helper
