/*
 * Turns the online client's callback calls into tasks, so that a sign-in can await its steps one
 * by one. Each function starts a request and hands back a task, which the callback completes with
 * a result shaped by one shared helper. A failure that the client reports comes back as error text
 * in that result, and the token from a failed login is what the linking and creating calls take.
 */
#include "framework/online/login/login_steps.h"

#include "engine/base/enum_names.h"
#include "engine/online/service.h"

namespace orvale {
namespace {

using online::Result;

template <class T>
LoginStep<T> StepOf(const std::string& errorPrefix, Result result, const T& value,
                    const std::optional<online::ContinuanceToken>& continuanceToken = {}) {
    if (result == Result::Success) return {.value = value};
    // Only InvalidUser lets the token through. A Connect login that ends so gives no value, the
    // client's token and an error that starts with "Connect login failed: "; with another failure
    // the token is dropped as well.
    return {.continuanceToken = result == Result::InvalidUser ? continuanceToken : std::nullopt,
            .error = errorPrefix + EnumName(result)};
}

}  // namespace

Task<EOSAuthHandler::Step> EOSAuthHandler::StartLogin(online::LoginCredentialType loginType) {
    // The callback keeps its own copy of this source, since the local one is gone once the
    // function returns.
    const CompletionSource<Step> step;
    online::Portal::Instance().Login(loginType, [step](Result result, const online::Portal::Answer& answer) {
        step.SetResult(StepOf("Auth login failed: ", result, answer.account, answer.continuanceToken));
    });
    return step.GetTask();
}

Task<EOSAuthHandler::Step> EOSAuthHandler::LinkExternalAccount(online::ContinuanceToken continuanceToken) {
    const CompletionSource<Step> step;
    online::Portal::Instance().LinkAccount(std::move(continuanceToken), [step](Result result, const auto& answer) {
        // No token is passed on here, so a failed link never offers another one.
        step.SetResult(StepOf("Account link failed: ", result, answer.account));
    });
    return step.GetTask();
}

Task<EOSConnectHandler::Step> EOSConnectHandler::LoginWithEpicAccount(const online::EpicAccountId& epicAccountId) {
    return LoginWithExternalAuth(online::ExternalCredentialType::AccountPortal, epicAccountId.text);
}

Task<EOSConnectHandler::Step> EOSConnectHandler::LoginWithExternalAuth(online::ExternalCredentialType externalType,
                                                                       std::string token) {
    const CompletionSource<Step> step;
    online::LocalClient()->Accounts().Login({externalType, std::move(token)}, [step](Result result, const auto& info) {
        step.SetResult(StepOf("Connect login failed: ", result, info.userId, info.continuanceToken));
    });
    return step.GetTask();
}

Task<EOSConnectHandler::Step> EOSConnectHandler::CreateUser(online::ContinuanceToken continuanceToken) {
    const CompletionSource<Step> step;
    online::LocalClient()->Accounts().CreateUser(std::move(continuanceToken), [step](Result result, const auto& user) {
        step.SetResult(StepOf("Create user failed: ", result, user));
    });
    return step.GetTask();
}

}  // namespace orvale
