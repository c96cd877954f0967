/*
 * Holds one cost against up to three rate tables: the account's, the network's and the site's. An
 * empty account or site skips its table, and a local origin answers only for its account.
 */
#include "server/base/budget.h"

namespace orvale::server {

bool Budget::Allows(const Requester& caller, Time now, double cost) const {
    const auto& origin = caller.origin;
    if (!caller.account.empty() && !_accounts.Allows(caller.account, now, cost)) return false;
    if (origin.isLocal) return true;
    return _origins.Allows(origin.network, now, cost) && (origin.site.empty() || _sites.Allows(origin.site, now, cost));
}

void Budget::Spend(const Requester& caller, Time now, double cost) {
    const auto& origin = caller.origin;
    if (!caller.account.empty()) _accounts.Spend(caller.account, now, cost);
    if (origin.isLocal) return;
    _origins.Spend(origin.network, now, cost);
    if (!origin.site.empty()) _sites.Spend(origin.site, now, cost);
}

bool Budget::TrySpend(const Requester& caller, Time now, double cost) {
    // All the tables are asked before any is charged, so a refusal by one costs the caller nothing
    // in the others. Nothing here locks; `SharedBudget` holds its mutex across both steps.
    if (!Allows(caller, now, cost)) return false;
    Spend(caller, now, cost);
    return true;
}

bool Budget::IsRested(const Requester& caller, Time now) const {
    const auto& origin = caller.origin;
    if (!caller.account.empty() && !_accounts.IsRested(caller.account, now)) return false;
    if (origin.isLocal) return true;
    return _origins.IsRested(origin.network, now) && (origin.site.empty() || _sites.IsRested(origin.site, now));
}

}  // namespace orvale::server
