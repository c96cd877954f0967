#pragma once

#include <memory>
#include <string_view>

#include <boost/describe.hpp>

#include "framework/online/login/login_provider.h"

namespace orvale {

/// The numbers are kept in the save.
BOOST_DEFINE_ENUM_CLASS(LoginProviderKind, Undefined, Epic, Steam, Google, Apple, DeviceId)

/// Remembers in the save how the player signed in, so that a later run can do it again without asking.
namespace AutoLoginGate {

/// What the next silent sign-in uses.
LoginProviderKind LastProvider();
/// For display: the last sign-in that was not by device id.
LoginProviderKind LastLoginPlatform();
/// Whether the title menu offers to sign out.
bool IsLoggedInFlag();
void SetLoggedInFlag(bool value);

/// Makes the memory follow the scene's `EOSLoginController`, if it has one. Each scene calls this for its own.
void EnsureSubscribed();
/// Null when nothing is remembered, or nothing that can run silently.
std::shared_ptr<ILoginProvider> CreateLastProvider();

/// A Google or Apple sign-in cannot be repeated silently, so the device id is tied to it and remembered instead.
void ApplyLogin(std::string_view providerType);
inline void RecordLoginPlatform(std::string_view providerType) {
    ApplyLogin(providerType);
}
LoginProviderKind FromProviderType(std::string_view providerType);

/// Forgets everything and deletes the device id, as a logout does; for when there is no session to end.
void ForceMarkLoggedOut();

}  // namespace AutoLoginGate
}  // namespace orvale
