#pragma once

#include <mutex>
#include <string>

#include "server/base/rate_limit.h"

namespace orvale::server {

/// Where a connection comes from: an IPv4 address, or an IPv6 /64 and the /48 around it.
struct Origin {
    std::string network;
    /// Empty for IPv4. A /64 is cheap to multiply, so whatever is worth guessing at is limited for its /48 as well.
    std::string site;
    /// The server's own machine, which is spared the limits for each origin.
    bool isLocal = false;
};

/// Who is calling: the account if it has signed in, and where from.
struct Requester {
    const std::string& account;
    const Origin& origin;
};

/// How much of something one account, one origin and one IPv6 /48 may each do.
struct Allowance {
    Rate perAccount;
    Rate perOrigin;
    Rate perSite;
};

/// Limits something for each caller wherever it calls from: a budget follows the account and the origin across
/// sockets and sign-ins, and the one that is spent first decides.
class Budget {
public:
    explicit Budget(const Allowance& allowance)
        : _accounts(allowance.perAccount), _origins(allowance.perOrigin), _sites(allowance.perSite) {}

    bool Allows(const Requester& caller, Time now, double cost = 1) const;
    /// Spends even beyond what is allowed.
    void Spend(const Requester& caller, Time now, double cost = 1);
    bool TrySpend(const Requester& caller, Time now, double cost = 1);
    /// Whether none of the caller's budgets has spent anything that is still owed.
    bool IsRested(const Requester& caller, Time now) const;

private:
    RateTable _accounts;
    RateTable _origins;
    RateTable _sites;
};

/// A budget for the callers of any thread.
class SharedBudget {
public:
    explicit SharedBudget(const Allowance& allowance) : _budget(allowance) {}

    bool TrySpend(const Requester& caller, Time now) {
        const std::scoped_lock lock(_mutex);
        return _budget.TrySpend(caller, now);
    }

private:
    std::mutex _mutex;
    Budget _budget;
};

}  // namespace orvale::server
