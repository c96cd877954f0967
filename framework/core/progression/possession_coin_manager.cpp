/*
 * Keeps a persistent coin balance beside a pending one that lives in memory alone. Each accepted
 * change of the balance goes straight to the `SaveFile` store, while pending coins reach it
 * through `ApplyEarnedCoin`.
 */
#include "framework/core/progression/possession_coin_manager.h"

#include "framework/core/log/custom_logger.h"
#include "framework/core/save/save_file.h"

namespace orvale {
namespace {

constexpr std::string_view NegativeGain = "加算するコイン数がマイナスです";
constexpr std::string_view NegativeCost = "使用コイン数がマイナスです";

// Hands the condition back, so that a caller can log and branch in one expression.
bool Require(bool holds, std::string_view complaint) {
    if (!holds) CustomLogger::Info("FrameworkInfo", "PossessionCoinManager", complaint);
    return holds;
}

}  // namespace

void PossessionCoinManager::Initialize() {
    _coin = SaveFile::Instance().GetLong(PossessionCoinKey);
}

void PossessionCoinManager::AddCoin(int64_t amount) {
    if (!Require(amount >= 0, NegativeGain)) return;
    _coin += amount;
    Save();
}

void PossessionCoinManager::AddEarnedCoin(int64_t amount) {
    if (Require(amount >= 0, NegativeGain)) _earnedCoin += amount;
}

// The pending amount is zeroed while it is being passed on, so a second call adds nothing. With
// nothing pending, the store is not touched.
void PossessionCoinManager::ApplyEarnedCoin() {
    if (_earnedCoin > 0) AddCoin(std::exchange(_earnedCoin, 0));
}

bool PossessionCoinManager::IsAvailable(int64_t amount) const {
    return Require(amount >= 0, NegativeCost) && _coin >= amount;
}

// A negative amount is refused by `IsAvailable`, so it logs both that complaint and this one.
bool PossessionCoinManager::TryUseCoin(int64_t amount) {
    if (!Require(IsAvailable(amount), "所持コイン数が不足です")) return false;
    ForceUseCoin(amount);
    return true;
}

// Spending 30 from 10 leaves -20, after which `IsAvailable` refuses even 0 until the debt is
// repaid.
void PossessionCoinManager::ForceUseCoin(int64_t amount) {
    if (!Require(amount >= 0, NegativeCost)) return;
    _coin -= amount;
    Save();
}

void PossessionCoinManager::Save() const {
    SaveFile::Instance().SetLong(PossessionCoinKey, _coin);
}

}  // namespace orvale
