#pragma once

#include <functional>
#include <string>

#include "engine/online/portal.h"

namespace orvale {

/// What a provider has obtained for the player to sign in with.
struct AuthCredentialResult {
    /// Whether the account portal is asked first, by `LoginType`; otherwise the token goes straight to the server.
    bool IsEpicAccount = false;
    online::LoginCredentialType LoginType = online::LoginCredentialType::AccountPortal;
    online::ExternalCredentialType ExternalType = online::ExternalCredentialType::AccountPortal;
    /// A secret: never log it.
    std::string Token;
    std::string DisplayName;
};

/// A source of credentials.
class ILoginProvider {
public:
    using OnSuccess = std::function<void(const AuthCredentialResult&)>;
    using OnError = std::function<void(const std::string&)>;

    virtual ~ILoginProvider() = default;

    /// Its name in the registry.
    virtual std::string ProviderType() const = 0;
    /// Calls one of the two, now or later, on the main loop.
    virtual void StartLogin(OnSuccess onSuccess, OnError onError) = 0;
};

/// Sends the player to the account portal, or reuses what the portal remembers.
class EpicLoginProvider : public ILoginProvider {
public:
    static constexpr const char* Name = "Epic";

    explicit EpicLoginProvider(bool tryPersistentAuth) : _tryPersistentAuth(tryPersistentAuth) {}

    std::string ProviderType() const override { return Name; }

    void StartLogin(OnSuccess onSuccess, OnError) override {
        using enum online::LoginCredentialType;
        if (!onSuccess) return;
        onSuccess({.IsEpicAccount = true, .LoginType = _tryPersistentAuth ? PersistentAuth : AccountPortal});
    }

private:
    bool _tryPersistentAuth;
};

}  // namespace orvale
