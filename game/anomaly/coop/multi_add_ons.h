#pragma once

#include <string_view>

#include "framework/core/managers/custom_component.h"

/// Components that stand beside a placed anomaly's controller and change how it behaves for two players.
namespace orvale {

class BaseAnomalyController;

/// An add-on that only carries data.
class MultiAdditionalSettingsBase : public CustomComponent {
public:
    /// Of the settings of an anomaly that locks its owner out until the partner reports it.
    static constexpr std::string_view MultiLockName = "MultiLock";

    virtual std::string_view SettingsName() const = 0;

private:
    ORVALE_FIELDS(MultiAdditionalSettingsBase, CustomComponent)
};

/// Marks an anomaly or a decoy that only one of the two players sees.
class RoleDependentSettings : public MultiAdditionalSettingsBase {
public:
    std::string_view SettingsName() const override { return "RoleDependent"; }

private:
    ORVALE_FIELDS(RoleDependentSettings, MultiAdditionalSettingsBase)
};

/// An add-on that hears of moments in the anomaly's life.
class MultiAnomalyListenerBase : public CustomComponent {
public:
    virtual std::string_view ListenerName() const = 0;

    /// The anomaly has become, or has ceased to be, the one that the player's hold would report.
    virtual void OnReportingStart() {}
    virtual void OnReportingEnd() {}

    /// The player has seen it for the first time.
    virtual void OnDisplayStart(BaseAnomalyController& /*controller*/) {}

    /// Whether a multi-lock anomaly of the partner's now shows to this player too.
    virtual bool IsUnlockedForDisplay() const { return false; }

private:
    ORVALE_FIELDS(MultiAnomalyListenerBase, CustomComponent)
};

}  // namespace orvale
