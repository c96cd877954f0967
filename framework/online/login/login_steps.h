// The calls that a sign-in is made of, as tasks. All of them need the run's online client.
#pragma once

#include <optional>
#include <string>

#include "engine/online/portal.h"
#include "engine/tasks/task.h"

namespace orvale {

/// How one step ended: with its value, or else with the reason and perhaps a token to make an account from.
template <class T>
struct LoginStep {
    std::optional<T> value;
    std::optional<online::ContinuanceToken> continuanceToken;
    std::string error;
};

/// The steps at the account portal.
namespace EOSAuthHandler {

using Step = LoginStep<online::EpicAccountId>;

Task<Step> StartLogin(online::LoginCredentialType loginType);
Task<Step> LinkExternalAccount(online::ContinuanceToken continuanceToken);

}  // namespace EOSAuthHandler

/// The steps at the game's server.
namespace EOSConnectHandler {

using Step = LoginStep<online::ProductUserId>;

Task<Step> LoginWithEpicAccount(const online::EpicAccountId& epicAccountId);
Task<Step> LoginWithExternalAuth(online::ExternalCredentialType externalType, std::string token);
Task<Step> CreateUser(online::ContinuanceToken continuanceToken);

}  // namespace EOSConnectHandler

}  // namespace orvale
