#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/managers/singleton.h"

namespace orvale {

/// A soft currency. Earned coins wait in memory until they are applied. A negative amount is logged and refused.
class PossessionCoinManager : public Singleton<PossessionCoinManager> {
public:
    static constexpr std::string_view PossessionCoinKey = "PossessionCoin";

    int64_t Coin() const { return _coin; }
    int64_t EarnedCoin() const { return _earnedCoin; }
    int64_t DisplayCoin() const { return _coin + _earnedCoin; }

    void AddCoin(int64_t amount);
    void AddEarnedCoin(int64_t amount);
    void ApplyEarnedCoin();

    bool IsAvailable(int64_t amount) const;
    bool TryUseCoin(int64_t amount);

    /// Even into debt.
    void ForceUseCoin(int64_t amount);

    /// Into the store; the file is written with the next `SaveFile::Save`.
    void Save() const;

private:
    void Initialize() override;

    int64_t _coin = 0;
    int64_t _earnedCoin = 0;
};

}  // namespace orvale
