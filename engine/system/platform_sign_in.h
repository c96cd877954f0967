#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/service.h"

namespace orvale {

/// Who the system's sign-in sheet says the player is.
struct PlatformIdentity {
    /// A secret: never log it.
    std::string idToken;
    std::string name;
};

/// An Android phone's sign-in with a Google account.
class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;

    /// Answers once, on the main loop; with nothing when the sheet fails or is dismissed.
    virtual void SignInWithGoogle(const std::string& clientId, const std::string& nonce,
                                  std::function<void(std::optional<PlatformIdentity>)> done) = 0;
};

/// An Apple device's sign-in, which asks for the full name and the e-mail address.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    /// One of the two runs, inside a later `Update`. The identity's name is the user's id.
    virtual void LoginWithAppleId(std::function<void(PlatformIdentity)> onSuccess,
                                  std::function<void(std::string)> onError) = 0;
    virtual void Update() = 0;
};

/// The service that bridges to the sign-in sheets that a phone supplies. A desktop has none of them.
/// A test provides a subclass to stand for a phone.
class PlatformSignIn {
public:
    static PlatformSignIn& Instance() { return Service<PlatformSignIn>(); }
    virtual ~PlatformSignIn() = default;

    /// Whether there is an Android activity to show a sheet over.
    virtual bool HasActivity() const { return false; }
    /// Each is null where the platform lacks it.
    virtual GoogleSignIn* Google() { return nullptr; }
    virtual AppleSignIn* Apple() { return nullptr; }
};

}  // namespace orvale
