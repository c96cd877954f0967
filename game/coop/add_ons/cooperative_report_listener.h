#pragma once

#include "game/anomaly/coop/multi_add_ons.h"
#include "game/coop/sync/coop_screen.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {

/// Swaps the ordinary hold gauge for the joint one while the player holds on its anomaly.
class CooperativeReportListener final : public MultiAnomalyListenerBase {
public:
    std::string_view ListenerName() const override { return "CooperativeReport"; }

    void OnReportingStart() override { UseJointGauge(true); }
    void OnReportingEnd() override { UseJointGauge(false); }

private:
    static void UseJointGauge(bool isJoint) {
        if (const auto hud = InGameUIManager::Instance()) hud->SetClickEffectGaugeEnabled(!isJoint);
        if (const auto screen = ICoopScreen::Find()) screen->SetJointGaugeEnabled(isJoint);
    }

    ORVALE_FIELDS(CooperativeReportListener, MultiAnomalyListenerBase)
};

}  // namespace orvale
