/*
 * A login runs as one chain: a provider supplies a credential, ConnectAsync exchanges it for a
 * user, and CompleteLogin or Fail ends the attempt. Each step yields a value, an error, or a
 * continuance token that leads to creating or linking an account. _isLoggingIn admits one attempt
 * at a time and is cleared before the outcome is announced. Logout goes through the account portal
 * only when an account is signed in there, and both ways meet in CompleteLogout.
 */
#include "framework/online/login/eos_login_controller.h"

#include "engine/base/enum_names.h"
#include "engine/online/service.h"
#include "framework/online/login/eos_auth_expiration_observer.h"
#include "framework/online/login/login_provider_registry.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

constexpr OnlineLog Logger{"EOSLoginController"};

Task<LoginStep<AuthCredentialResult>> AskForCredential(ILoginProvider& provider) {
    using Step = LoginStep<AuthCredentialResult>;
    const CompletionSource<Step> step;
    // The callbacks hold copies of the source because the provider may answer after this function
    // has returned.
    provider.StartLogin([step](const AuthCredentialResult& credential) { step.SetResult(Step{.value = credential}); },
                        [step](const std::string& error) { step.SetResult(Step{.error = error}); });
    return step.GetTask();
}

}  // namespace

bool EOSLoginController::IsEOSReady() {
    return online::LocalClient() != nullptr;
}

bool EOSLoginController::CanStartLogin() {
    // Refuses silently: Fail would clear the state of the attempt that is running.
    if (_isLoggingIn) return false;
    if (IsEOSReady()) return true;
    Fail("EOS is not initialized");
    return false;
}

void EOSLoginController::StartLogin(std::shared_ptr<ILoginProvider> provider) {
    if (!CanStartLogin()) return;
    _currentLoginProvider = provider->ProviderType();
    // Set before the event, so that a listener cannot start a second attempt. The provider must
    // not be null.
    _isLoggingIn = true;
    OnLoginStarted.Raise();
    LoginAsync(std::move(provider)).Forget();
}

bool EOSLoginController::StartLogin(const std::string& providerType) {
    const auto provider = LoginProviderRegistry::Create(providerType);
    if (!provider) {
        Fail("Provider not registered: " + providerType);
        return false;
    }
    StartLogin(provider);
    // True means that the provider was found, even if the call above declined to start.
    return true;
}

void EOSLoginController::AutoLogin() {
    if (!CanStartLogin()) return;
    const auto provider = LoginProviderRegistry::GetAutoLoginProvider();
    // When no registered entry is available, this provider asks for a persistent login instead of
    // opening a new one.
    StartLogin(provider ? provider : std::make_shared<EpicLoginProvider>(true));
}

void EOSLoginController::CancelLogin() {
    if (_isLoggingIn) Fail("Login cancelled by user");
}

Task<> EOSLoginController::LoginAsync(std::shared_ptr<ILoginProvider> provider) {
    // The coroutine's own shared_ptr keeps the provider alive while its answer is pending.
    const auto credential = co_await AskForCredential(*provider);
    if (!credential.value) co_return Fail(credential.error);

    auto user = co_await ConnectAsync(*credential.value);
    // A token means that the credential has no user yet. The result replaces the first one, so a
    // failed creation reaches the same error check.
    if (user.continuanceToken) user = co_await EOSConnectHandler::CreateUser(*user.continuanceToken);
    if (!user.value) co_return Fail(user.error);
    CompleteLogin(*user.value);
}

Task<EOSConnectHandler::Step> EOSLoginController::ConnectAsync(AuthCredentialResult credential) {
    // External credentials skip the portal and leave _localEpicAccountId untouched.
    if (!credential.IsEpicAccount) {
        co_return co_await EOSConnectHandler::LoginWithExternalAuth(credential.ExternalType, credential.Token);
    }

    auto account = co_await EOSAuthHandler::StartLogin(credential.LoginType);
    if (account.continuanceToken) account = co_await EOSAuthHandler::LinkExternalAccount(*account.continuanceToken);
    // The two steps carry different value types, so only the error is passed on.
    if (!account.value) co_return EOSConnectHandler::Step{.error = account.error};
    _localEpicAccountId = *account.value;
    co_return co_await EOSConnectHandler::LoginWithEpicAccount(_localEpicAccountId);
}

void EOSLoginController::CompleteLogin(const online::ProductUserId& productUserId) {
    _localProductUserId = productUserId;
    _isLoggedIn = true;
    _isLoggingIn = false;
    // Runs after each login, but subscribes only the first time.
    EOSAuthExpirationObserver::Register();
    Logger.Info("Login succeeded: {}", productUserId);
    OnLoginSucceeded.Raise();
}

void EOSLoginController::Fail(const std::string& error) {
    // Cleared before the event, so that a listener may start a new attempt at once.
    _currentLoginProvider.clear();
    _isLoggingIn = false;
    Logger.Warning("Login failed: {}", error);
    OnLoginFailed.Raise(error);
}

void EOSLoginController::Logout(std::function<void(bool)> onComplete) {
    // An empty callback is replaced here so that every path below can call it without a test.
    if (!onComplete) onComplete = [](bool) {};
    if (!IsEOSReady()) return onComplete(false);

    online::Portal& portal = online::Portal::Instance();
    const auto account = portal.LocalAccountId();
    if (!account.IsValid() && !online::LocalClient()->LocalUserId().IsValid()) return onComplete(false);

    // Removed before either kind of logout, so that a later automatic login does not find it.
    portal.RemovePersistentToken();
    // Without a portal account the logout finishes, callback included, before this function
    // returns.
    if (account.IsValid()) return LogoutFromPortalAsync(account, std::move(onComplete)).Forget();
    CompleteLogout();
    onComplete(true);
}

Task<> EOSLoginController::LogoutFromPortalAsync(online::EpicAccountId account, std::function<void(bool)> onComplete) {
    const CompletionSource<online::Result> answer;
    online::Portal::Instance().Logout(account, [answer](online::Result result) { answer.SetResult(result); });
    const online::Result result = co_await answer.GetTask();
    // Local state is cleared whatever the portal answered; only the callback learns of a failure.
    CompleteLogout();
    Logger.Info("Logout completed: {}", EnumName(result));
    onComplete(result == online::Result::Success);
}

void EOSLoginController::CompleteLogout() {
    if (online::Client& client = *online::LocalClient(); client.LocalUserId().IsValid()) client.Accounts().Logout();
    // Raised before the fields are cleared, so listeners can still read which user is leaving.
    OnLogout.Raise();
    _isLoggedIn = false;
    _isLoggingIn = false;
    _localEpicAccountId = {};
    _localProductUserId = {};
    _currentLoginProvider.clear();
}

}  // namespace orvale
