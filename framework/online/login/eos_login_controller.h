#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/online/login/login_provider.h"
#include "framework/online/login/login_steps.h"

namespace orvale {

/// Signs the player in, one attempt at a time, and out. A credential that has no account yet is given one.
///
/// Each scene that signs in carries its own, and a new one starts idle even though the player is still signed in:
/// only the online client knows that.
class EOSLoginController : public SingletonComponent<EOSLoginController> {
public:
    /// Does nothing while another attempt runs.
    void StartLogin(std::shared_ptr<ILoginProvider> provider);
    /// False, after `OnLoginFailed`, when no provider is registered under the name.
    bool StartLogin(const std::string& providerType);
    /// With the registry's choice, or else with what the account portal remembers.
    void AutoLogin();
    /// Fails the running attempt without stopping it: an answer that still arrives is reported too.
    void CancelLogin();
    /// Fails, and changes nothing, when nobody is signed in.
    void Logout(std::function<void(bool success)> onComplete = {});

    /// Raises `OnLoginFailed` when the run has no online client.
    bool CanStartLogin();
    static bool IsEOSReady();

    bool IsLoggedIn() const { return _isLoggedIn; }
    bool IsLoggingIn() const { return _isLoggingIn; }
    const online::EpicAccountId& LocalEpicAccountId() const { return _localEpicAccountId; }
    const online::ProductUserId& LocalProductUserId() const { return _localProductUserId; }
    /// Of the running or completed attempt; empty after a failure or a logout.
    const std::string& CurrentLoginProvider() const { return _currentLoginProvider; }

    Event<> OnLoginStarted;
    Event<> OnLoginSucceeded;
    /// With the reason, in English.
    Event<const std::string&> OnLoginFailed;
    Event<> OnLogout;

private:
    bool IsDontDestroy() const override { return false; }

    Task<> LoginAsync(std::shared_ptr<ILoginProvider> provider);
    Task<EOSConnectHandler::Step> ConnectAsync(AuthCredentialResult credential);
    Task<> LogoutFromPortalAsync(online::EpicAccountId account, std::function<void(bool)> onComplete);
    void CompleteLogin(const online::ProductUserId& productUserId);
    void CompleteLogout();
    void Fail(const std::string& error);

    bool _isLoggedIn = false;
    bool _isLoggingIn = false;
    online::EpicAccountId _localEpicAccountId;
    online::ProductUserId _localProductUserId;
    std::string _currentLoginProvider;

    ORVALE_FIELDS(EOSLoginController, SingletonComponent)
};

}  // namespace orvale
