#include "server/base/budget.h"

namespace orvale::server {

bool Budget::Allows(const Requester& caller, Time now) const {
    const auto& origin = caller.origin;
    if (!caller.account.empty() && !_accounts.Allows(caller.account, now)) return false;
    if (origin.isLocal) return true;
    return _origins.Allows(origin.network, now) && (origin.site.empty() || _sites.Allows(origin.site, now));
}

void Budget::Spend(const Requester& caller, Time now) {
    const auto& origin = caller.origin;
    if (!caller.account.empty()) _accounts.Spend(caller.account, now);
    if (origin.isLocal) return;
    _origins.Spend(origin.network, now);
    if (!origin.site.empty()) _sites.Spend(origin.site, now);
}

bool Budget::TrySpend(const Requester& caller, Time now) {
    if (!Allows(caller, now)) return false;
    Spend(caller, now);
    return true;
}

}  // namespace orvale::server
