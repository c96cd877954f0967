#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace orvale::server {

using Clock = std::chrono::steady_clock;
using Time = Clock::time_point;

/// Allows `burst` at once, and `perSecond` in the long run.
struct Rate {
    double burst;
    double perSecond;
};

/// A token bucket.
class RateLimit {
public:
    explicit RateLimit(Rate rate) : _rate(rate) {}

    bool Allows(Time now, double cost = 1) const { return SpentAt(now) + cost <= _rate.burst; }
    bool TrySpend(Time now, double cost = 1);
    /// Spends even beyond the burst, which puts off what is allowed next.
    void Spend(Time now, double cost = 1);
    bool IsRested(Time now) const { return SpentAt(now) == 0; }
    /// When `cost` will next be allowed: `now` if it is already.
    Time AllowedAt(Time now, double cost = 1) const;

private:
    double SpentAt(Time now) const;

    Rate _rate;
    double _spent = 0;
    Time _spentAt;
};

/// A rate limit for each key. It remembers only keys that have spent lately, and refuses new ones when it is full.
class RateTable {
public:
    static constexpr std::size_t MaxKeys = 100'000;

    explicit RateTable(Rate rate) : _rate(rate) {}

    bool Allows(const std::string& key, Time now, double cost = 1) const;
    bool TrySpend(const std::string& key, Time now, double cost = 1);
    void Spend(const std::string& key, Time now, double cost = 1);
    /// Whether the key has spent nothing that is still owed.
    bool IsRested(const std::string& key, Time now) const;

private:
    /// Null when the table is full.
    RateLimit* LimitOf(const std::string& key, Time now);

    Rate _rate;
    std::unordered_map<std::string, RateLimit> _limits;
    Time _nextPruning;
};

}  // namespace orvale::server
