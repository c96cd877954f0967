/*
 * Keeps the count of used units between 0 and the maximum and writes both numbers into a text.
 * Each change of the count goes through `SetUsedPowerCount`.
 */
#include "game/effects/hud/power_controller.h"

#include <fmt/format.h>

namespace orvale {
namespace {

constexpr const char* CountReplacementTag = "%_count_%";
constexpr const char* MaxCountReplacementTag = "%_max_count_%";

}  // namespace

void PowerController::Setup(int maxUsePowerCount) {
    _powerTextController->Setup(true);
    _maxUsePowerCount = maxUsePowerCount;
    ResetPower();
}

void PowerController::SetUsedPowerCount(int usedCount) {
    _canUsePowerCount = Clamp(usedCount, 0, _maxUsePowerCount);

    std::string count = std::to_string(_canUsePowerCount);
    // With a maximum of 5, the colour appears at 4 used, when 1 is left.
    if (IsDangerPower()) count = fmt::format("<color=#{}>{}</color>", _dangerColorTag, count);
    _powerTextController->SetReplacement(CountReplacementTag, count);
    _powerTextController->SetReplacement(MaxCountReplacementTag, std::to_string(_maxUsePowerCount));
}

}  // namespace orvale
