#pragma once

#include <string>
#include <string_view>

/// Remembers who last tried to sign in, so that a developer whom a closed deployment refuses learns which id to admit.
namespace orvale::EOSAuthDiagnostics {

void Register(std::string providerName, std::string identifierLabel, std::string identifierValue);
/// Registers the token's subject, if it has one.
void RegisterFromJwt(std::string providerName, std::string_view idToken);
/// Empty when the token cannot be read.
std::string ExtractSubFromJwt(std::string_view idToken);
void Clear();

/// Logs only for a developer, and only when the failure is such a refusal.
void TryLogDeploymentForbiddenHint(std::string_view errorMessage);

}  // namespace orvale::EOSAuthDiagnostics
