#pragma once

#include <string>
#include <vector>

#include "engine/http/url.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

/// The authorization-code flow of OAuth 2.0 with any issuer: the system's browser asks the player, and hands the code
/// to a listener on this machine. One flow waits at a time; the listener stays open for the next.
namespace orvale::WebOAuth2Helper {

inline constexpr int DefaultPort = 51234;
inline constexpr int DefaultTimeoutSeconds = 300;

struct OAuth2Config {
    std::string AuthorizationEndpoint;
    std::string TokenEndpoint;
    std::string ClientId;
    /// These two are sent only when they are not empty.
    std::string ClientSecret;
    std::string CodeVerifier;
    std::vector<std::string> Scopes;
    std::string RedirectHost = "127.0.0.1";
    std::string RedirectPath = "/callback";
    /// Laid over the usual parameters of the authorization address.
    FormFields AdditionalParams;
    /// Below 1, each is its default.
    int Port = 0;
    int TimeoutSeconds = 0;
};

struct OAuth2Result {
    bool Success = false;
    std::string AuthorizationCode;
    std::string IdToken;
    std::string AccessToken;
    std::string RefreshToken;
    std::string Error;
    std::string State;
};

/// Every failure, a cancellation too, is a result.
Task<OAuth2Result> StartAuthFlowAsync(OAuth2Config config, CancellationToken cancellation = {});
/// Fails the flow that waits for the browser, if one does.
void CancelPendingWaiter(const std::string& reason);

}  // namespace orvale::WebOAuth2Helper
