#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/online/types.h"

namespace orvale::online {

class Session;

/// A sound credential that has no account yet. `CreateUser` and `LinkAccount` give it one.
struct ContinuanceToken {
    Credential credential;
};

struct LoginInfo {
    /// With `Success`.
    ProductUserId userId;
    /// With `InvalidUser`.
    std::optional<ContinuanceToken> continuanceToken;
};

/// Signing in and out, and the device id: a random secret in a file, which is all that an account is.
///
/// A credential of the type `DeviceidAccessToken` needs no token, and fails with `NotFound` while there is no device
/// id. Every other type fails with `InvalidCredentials`, because the server has no way to verify it.
class Accounts {
public:
    Accounts(Session& session, std::filesystem::path deviceFile, const ServerAddress& server);

    /// On success the account becomes the local user. A failure leaves whoever was signed in as they were.
    void Login(Credential credential, Completion<const LoginInfo&> done);
    /// Answers as `Login` would, but signs nobody in.
    void Identify(Credential credential, Completion<const LoginInfo&> done);
    /// Makes an account for the token and signs in to it.
    void CreateUser(ContinuanceToken token, Completion<const ProductUserId&> done);
    /// Makes the token's credential lead to the local user.
    void LinkAccount(ContinuanceToken token, Completion<> done);
    /// Makes the device id lead to the local user, in place of the account it led to.
    void TransferDeviceIdAccount(Completion<const ProductUserId&> done);
    /// Takes effect at once: no local user, no lobby and no peers, with no lobby event.
    void Logout();

    /// `DuplicateNotAllowed` when there already is one.
    void CreateDeviceId(Completion<> done);
    /// `NotFound` when there is none. It signs nobody out.
    void DeleteDeviceId(Completion<> done);

    /// The server no longer knows this client, whose link broke or whose account signed in elsewhere. In the first
    /// case the client signs in again by itself and keeps its local user unless it is refused.
    Event<> onAuthExpiration;

private:
    std::optional<std::string> DeviceSecret() const;
    std::optional<Credential> Completed(Credential credential) const;
    /// The device's token as older games showed this server, when it was another.
    std::optional<Credential> Former(const Credential& credential) const;
    void MoveAccount(Credential former, Credential credential, Completion<const LoginInfo&> done);

    Session& _session;
    std::filesystem::path _deviceFile;
    std::string _serverName;
    std::optional<std::string> _formerServerName;
};

}  // namespace orvale::online
