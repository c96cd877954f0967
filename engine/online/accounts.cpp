/*
 * Turns account requests into session calls and their replies into completions. Device credentials
 * first pass through `Completed`, which derives a token from the secret in the device file and the
 * server's name. When the server does not know that token, `Login` and `Identify` try the one
 * `Former` derives from the older name, and `Login` then has `MoveAccount` replace it. Callbacks
 * here hold `this`, so the object must outlive the calls it has started.
 */
#include "engine/online/accounts.h"

#include <fstream>

#include "engine/online/private/session.h"
#include "protocol/digest.h"
#include "protocol/secret_file.h"

namespace orvale::online {
namespace {

// Wraps `done` as a reply handler. The credential is handed back as a continuance token on
// `InvalidUser` alone, so it must be the one a new account should be made with.
Session::Answered AsLogin(Credential credential, Completion<const LoginInfo&> done) {
    return [credential = std::move(credential), done = std::move(done)](const protocol::Reply& reply) {
        LoginInfo info{.userId = reply.user};
        if (reply.result == Result::InvalidUser) info.continuanceToken = {credential};
        if (done) done(reply.result, info);
    };
}

}  // namespace

// A pinned server is named by its certificate, whatever name reaches it. Any other is named by its scheme, host and
// port, for two servers on one host may well have different operators. Older games named it by its host alone.
Accounts::Accounts(Session& session, std::filesystem::path deviceFile, const ServerAddress& server)
    : _session(session),
      _deviceFile(std::move(deviceFile)),
      _serverName(server.fingerprint.empty() ? server.Origin() : server.fingerprint),
      _formerServerName(server.fingerprint.empty() ? std::optional(server.host) : std::nullopt) {}

// Signs in with the current token first. Only `InvalidUser` leads on to the former one; any other
// failure, such as a timeout, says nothing about whether the account exists and is reported as it
// is.
void Accounts::Login(Credential credential, Completion<const LoginInfo&> done) {
    const auto whole = Completed(std::move(credential));
    if (!whole) return _session.Complete(Result::NotFound, AsLogin({}, std::move(done)));
    auto former = Former(*whole);
    if (!former) return _session.SignIn(*whole, false, AsLogin(*whole, std::move(done)));

    auto signedIn = [this, whole = *whole, former = std::move(*former), done = std::move(done)](const auto& reply) {
        if (reply.result != Result::InvalidUser) return AsLogin(whole, done)(reply);
        MoveAccount(former, whole, done);
    };
    _session.SignIn(*whole, false, std::move(signedIn));
}

void Accounts::Identify(Credential credential, Completion<const LoginInfo&> done) {
    const auto whole = Completed(std::move(credential));
    if (!whole) return _session.Complete(Result::NotFound, AsLogin({}, std::move(done)));
    auto former = Former(*whole);
    if (!former) return _session.Call(protocol::Identify{*whole}, AsLogin(*whole, std::move(done)));

    // An account that has yet to move is still the player's, and moves at the next sign-in.
    auto identified = [this, whole = *whole, former = std::move(*former), done = std::move(done)](const auto& reply) {
        if (reply.result != Result::InvalidUser) return AsLogin(whole, done)(reply);
        // The answer is wrapped with `whole`, not `former`: if neither token has an account, the
        // continuance token carries the current one.
        _session.Call(protocol::Identify{former},
                      [whole, done](const protocol::Reply& formerly) { AsLogin(whole, done)(formerly); });
    };
    _session.Call(protocol::Identify{*whole}, std::move(identified));
}

void Accounts::CreateUser(ContinuanceToken token, Completion<const ProductUserId&> done) {
    // The `true` is what sets this apart from `Login`, which passes `false` and so gets
    // `InvalidUser` for a credential without an account.
    _session.SignIn(token.credential, true, [done = std::move(done)](const protocol::Reply& reply) {
        if (done) done(reply.result, reply.user);
    });
}

void Accounts::LinkAccount(ContinuanceToken token, Completion<> done) {
    _session.CallAsUser(protocol::LinkCredential{std::move(token.credential)}, WithResult(std::move(done)));
}

void Accounts::TransferDeviceIdAccount(Completion<const ProductUserId&> done) {
    // The user is read before the call and handed to `done` whatever the result, so `done` must
    // look at the result first.
    auto answered = [user = _session.User(), done = std::move(done)](const protocol::Reply& reply) {
        if (done) done(reply.result, user);
    };
    const auto device = Completed({ExternalCredentialType::DeviceidAccessToken});
    if (!device) return _session.Complete(Result::NotFound, std::move(answered));
    _session.CallAsUser(protocol::LinkCredential{*device}, std::move(answered));
}

void Accounts::Logout() {
    _session.SignOut();
}

void Accounts::CreateDeviceId(Completion<> done) {
    // A file whose content fails the check in `DeviceSecret` does not count as a device id, and is
    // written anew.
    if (DeviceSecret()) return _session.Complete(Result::DuplicateNotAllowed, WithResult(std::move(done)));
    const bool written = protocol::WriteSecretFile(_deviceFile, protocol::RandomHex(32));
    _session.Complete(written ? Result::Success : Result::UnexpectedError, WithResult(std::move(done)));
}

void Accounts::DeleteDeviceId(Completion<> done) {
    std::error_code error;
    // `remove` gives false both for a missing file and for a failure; `error` tells them apart
    // below. The content is not looked at, so a damaged file is deleted with `Success`.
    const auto result = std::filesystem::remove(_deviceFile, error) ? Result::Success : Result::NotFound;
    _session.Complete(error ? Result::UnexpectedError : result, WithResult(std::move(done)));
}

// Reads the file at each call, so a device id created or deleted counts from the next request on.
// Extraction stops at white space, so a trailing newline does no harm.
std::optional<std::string> Accounts::DeviceSecret() const {
    std::string secret;
    std::ifstream(_deviceFile) >> secret;
    if (!protocol::IsDigest(secret)) return std::nullopt;
    return secret;
}

// Signs in with the former token first, because the replacement has to be made as the account's
// own user. If that sign-in fails, its result goes to `done` with the current credential, ready
// for `CreateUser`.
void Accounts::MoveAccount(Credential former, Credential credential, Completion<const LoginInfo&> done) {
    auto signedIn = [this, former, credential, done = std::move(done)](const protocol::Reply& reply) {
        if (reply.result != Result::Success) return AsLogin(credential, done)(reply);
        const protocol::ReplaceCredential replace{former, credential};
        _session.CallAsUser(replace, [this, credential, signedIn = reply, done](const protocol::Reply& replaced) {
            // Should the move fail, the player is still signed in, and the next sign-in tries again.
            if (replaced.result == Result::Success) _session.Adopt(credential);
            // Passes on the sign-in's reply, not the replacement's, so `done` hears `Success` and
            // the user id either way.
            AsLogin(credential, done)(signedIn);
        });
    };
    _session.SignIn(former, false, std::move(signedIn));
}

// Gives none for other credential types, for a pinned server and without a device id. The secret
// and the bare host must be joined just like this, or the digest no longer matches the one the
// account is held under.
std::optional<Credential> Accounts::Former(const Credential& credential) const {
    const auto secret = DeviceSecret();
    if (credential.type != ExternalCredentialType::DeviceidAccessToken || !_formerServerName || !secret) {
        return std::nullopt;
    }
    return Credential{credential.type, protocol::DigestOf(*secret + *_formerServerName)};
}

// Credentials of other types pass through untouched. For a device credential, a token set by the
// caller is overwritten. Changing the name or the digest's input would cut players off from their
// accounts.
std::optional<Credential> Accounts::Completed(Credential credential) const {
    if (credential.type != ExternalCredentialType::DeviceidAccessToken) return credential;
    const auto secret = DeviceSecret();
    if (!secret) return std::nullopt;
    // Each server is shown a token of its own, so that none can pass for the player at another.
    credential.token = protocol::DigestOf(*secret + _serverName);
    return credential;
}

}  // namespace orvale::online
