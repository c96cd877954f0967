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
    _spentAt = std::max(_spentAt, now);
}

double RateLimit::SpentAt(Time now) const {
    const double elapsed = std::max(0.0, std::chrono::duration<double>(now - _spentAt).count());
    return std::max(0.0, _spent - elapsed * _rate.perSecond);
}

bool RateTable::Allows(const std::string& key, Time now) const {
    const auto found = _limits.find(key);
    return found == _limits.end() ? _limits.size() < MaxKeys : found->second.Allows(now);
}

bool RateTable::TrySpend(const std::string& key, Time now) {
    auto* limit = LimitOf(key, now);
    return limit && limit->TrySpend(now);
}

void RateTable::Spend(const std::string& key, Time now) {
    if (auto* limit = LimitOf(key, now)) limit->Spend(now);
}

RateLimit* RateTable::LimitOf(const std::string& key, Time now) {
    if (now >= _nextPruning) {
        std::erase_if(_limits, [now](const auto& entry) { return entry.second.IsRested(now); });
        _nextPruning = now + std::chrono::seconds(10);
    }
    if (_limits.size() >= MaxKeys && !_limits.contains(key)) return nullptr;
    return &_limits.try_emplace(key, _rate).first->second;
}

}  // namespace orvale::server
