/*
 * Stores what was spent and when, and works out the decay on reading, so no timer is needed.
 * `RateTable` can drop rested limits because they behave like new ones.
 */
#include "server/base/rate_limit.h"

#include <algorithm>

namespace orvale::server {

bool RateLimit::TrySpend(Time now, double cost) {
    if (!Allows(now, cost)) return false;
    Spend(now, cost);
    return true;
}

void RateLimit::Spend(Time now, double cost) {
    _spent = SpentAt(now) + cost;
    // Never moves back, so an older `now` cannot make the same time count twice.
    _spentAt = std::max(_spentAt, now);
}

Time RateLimit::AllowedAt(Time now, double cost) const {
    // With a burst of 10, 4 a second and 10 spent, a cost of 1 is 1 over and allowed in 0.25 s.
    const double owed = SpentAt(now) + cost - _rate.burst;
    if (owed <= 0) return now;
    return now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(owed / _rate.perSecond));
}

double RateLimit::SpentAt(Time now) const {
    const double elapsed = std::max(0.0, std::chrono::duration<double>(now - _spentAt).count());
    return std::max(0.0, _spent - elapsed * _rate.perSecond);
}

bool RateTable::Allows(const std::string& key, Time now, double cost) const {
    const auto found = _limits.find(key);
    // An unknown key counts as unspent, but is refused while the table is full.
    return found == _limits.end() ? _limits.size() < MaxKeys && cost <= _rate.burst : found->second.Allows(now, cost);
}

bool RateTable::TrySpend(const std::string& key, Time now, double cost) {
    auto* limit = LimitOf(key, now);
    return limit && limit->TrySpend(now, cost);
}

void RateTable::Spend(const std::string& key, Time now, double cost) {
    if (auto* limit = LimitOf(key, now)) limit->Spend(now, cost);
}

bool RateTable::IsRested(const std::string& key, Time now) const {
    const auto found = _limits.find(key);
    return found == _limits.end() || found->second.IsRested(now);
}

RateLimit* RateTable::LimitOf(const std::string& key, Time now) {
    if (now >= _nextPruning) {
        std::erase_if(_limits, [now](const auto& entry) { return entry.second.IsRested(now); });
        _nextPruning = now + std::chrono::seconds(10);
    }
    // Keys already in a full table go on working; for a new one `TrySpend` refuses and `Spend`
    // records nothing.
    if (_limits.size() >= MaxKeys && !_limits.contains(key)) return nullptr;
    return &_limits.try_emplace(key, _rate).first->second;
}

}  // namespace orvale::server
