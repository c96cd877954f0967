#pragma once

#include "game/anomaly/coop/multi_add_ons.h"

namespace orvale {

/// Marks an anomaly that is reported only when both players hold on it until both gauges are full.
class CooperativeReportSettings final : public MultiAdditionalSettingsBase {
public:
    static constexpr float MaxGaugePerPlayer = 1;

    std::string_view SettingsName() const override { return "CooperativeReport"; }

    /// Gauge gained each second of a hold.
    float ChargeRate() const { return _chargeRate; }

private:
    float _chargeRate = 0.4f;

    ORVALE_FIELDS(CooperativeReportSettings, MultiAdditionalSettingsBase, _chargeRate)
};

}  // namespace orvale
