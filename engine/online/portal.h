#pragma once

#include <optional>
#include <string>

#include "engine/base/service.h"
#include "engine/online/accounts.h"

namespace orvale::online {

/// An account at a storefront's portal. A default one stands for nobody.
struct EpicAccountId {
    std::string text;

    bool IsValid() const { return !text.empty(); }
};

enum class LoginCredentialType { AccountPortal, PersistentAuth };

/// The service that bridges to a storefront's account portal. A desktop build has none: nobody is ever signed in to it,
/// and every call fails at once with `NotFound`. A test provides a subclass to stand for one.
class Portal {
public:
    struct Answer {
        /// With `Success`.
        EpicAccountId account;
        /// With `InvalidUser`.
        std::optional<ContinuanceToken> continuanceToken;
    };

    static Portal& Instance() { return Service<Portal>(); }
    virtual ~Portal() = default;

    virtual EpicAccountId LocalAccountId() const { return {}; }
    virtual void Login(LoginCredentialType, Completion<const Answer&> done) { done(Result::NotFound, {}); }
    virtual void LinkAccount(ContinuanceToken, Completion<const Answer&> done) { done(Result::NotFound, {}); }
    virtual void Logout(const EpicAccountId&, Completion<> done) { done(Result::NotFound); }
    /// Forgets what `PersistentAuth` signs in with.
    virtual void RemovePersistentToken() {}
};

}  // namespace orvale::online
