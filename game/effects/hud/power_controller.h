#pragma once

#include <string>

#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// The shift's power counter: how many of the allowed false reports have been used. Its text holds "%_count_%" and
/// "%_max_count_%"; the count takes the warning colour when at most one unit is left.
class PowerController final : public CustomComponent {
public:
    void Setup(int maxUsePowerCount);

    void ResetPower() { SetUsedPowerCount(0); }
    void UsePower(int usePower = 1) { SetUsedPowerCount(_canUsePowerCount + usePower); }
    void RecoverPower(int amount = 1) { SetUsedPowerCount(_canUsePowerCount - amount); }
    void SetUsedPowerCount(int usedCount);

    int MaxUsePowerCount() const { return _maxUsePowerCount; }

    /// The units that have been used: 0 at full power.
    int CanUsePowerCount() const { return _canUsePowerCount; }
    int RemainingPower() const { return _maxUsePowerCount - _canUsePowerCount; }
    bool IsAnyPower() const { return RemainingPower() > 0; }
    bool IsDangerPower() const { return RemainingPower() < 2; }

private:
    Ref<TextController> _powerTextController;

    /// Hexadecimal digits, without a "#".
    std::string _dangerColorTag = "F0503F";

    int _maxUsePowerCount = 0;
    int _canUsePowerCount = 0;

    ORVALE_FIELDS(PowerController, CustomComponent, _powerTextController, _dangerColorTag)
};

}  // namespace orvale
