/*
 * Maps credentials to accounts through the digest of their token, so the store is never handed the
 * token itself. Identify only looks up; IdentifyOrCreate and Replace build on it, and a new
 * account exists only once Link has written its record.
 */
#include "server/online/accounts.h"

#include "protocol/digest.h"

namespace orvale::server {

using namespace protocol;

namespace {

bool IsVerifiable(const Credential& credential) {
    return credential.type == ExternalCredentialType::DeviceidAccessToken && IsDigest(credential.token);
}

}  // namespace

Accounts::Answer Accounts::Identify(const Credential& credential) {
    if (!IsVerifiable(credential)) return {Result::InvalidCredentials};
    const auto account = _store.AccountOf(DigestOf(credential.token));
    if (!account) return {Result::InvalidUser};
    return {Result::Success, {*account}};
}

Accounts::Answer Accounts::IdentifyOrCreate(const Credential& credential, const Origin& origin, Time now) {
    // Only InvalidUser goes on to create: a credential that cannot be verified is answered here.
    if (const auto known = Identify(credential); known.result != Result::InvalidUser) return known;
    const ProductUserId user{RandomHex(16)};
    const auto result = Link(credential, user, origin, now);
    return {result, result == Result::Success ? user : ProductUserId{}};
}

Result Accounts::Link(const Credential& credential, const ProductUserId& user, const Origin& origin, Time now) {
    if (!IsVerifiable(credential)) return Result::InvalidCredentials;
    // The account is left blank, so new records count against the origin.
    if (!_newRecords.TrySpend({.account = {}, .origin = origin}, now)) return Result::TooManyRequests;
    _store.SetAccountOf(DigestOf(credential.token), user.text);
    return Result::Success;
}

Result Accounts::Replace(const Credential& former, const Credential& credential, const ProductUserId& user) {
    // A failed Identify gives an empty user, which matches no signed-in one.
    if (!IsVerifiable(credential) || Identify(former).user != user) return Result::InvalidCredentials;
    // A credential that already leads to this same user passes.
    if (const auto present = Identify(credential); present.user.IsValid() && present.user != user) {
        return Result::DuplicateNotAllowed;
    }
    _store.RenameCredential(DigestOf(former.token), DigestOf(credential.token));
    return Result::Success;
}

}  // namespace orvale::server
