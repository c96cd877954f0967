#pragma once

#include "protocol/account.h"
#include "protocol/result.h"
#include "server/base/limits.h"
#include "server/base/store.h"

namespace orvale::server {

/// Decides which account a credential leads to. A device's token is 256 random bits, so its digest is safe to keep;
/// no other kind of credential can be verified here, and none is accepted.
class Accounts {
public:
    struct Answer {
        protocol::Result result;
        protocol::ProductUserId user;
    };

    Accounts(Store& store, const Limits& limits) : _store(store), _newRecords(limits.newRecords) {}

    /// `InvalidUser` when the credential is sound but has no account.
    Answer Identify(const protocol::Credential& credential);
    Answer IdentifyOrCreate(const protocol::Credential& credential, const Origin& origin, Time now);
    protocol::Result Link(const protocol::Credential& credential, const protocol::ProductUserId& user,
                          const Origin& origin, Time now);
    /// `InvalidCredentials` unless the former credential leads to the user, and `DuplicateNotAllowed` when the new one
    /// leads to somebody else.
    protocol::Result Replace(const protocol::Credential& former, const protocol::Credential& credential,
                             const protocol::ProductUserId& user);

private:
    Store& _store;
    Budget _newRecords;
};

}  // namespace orvale::server
