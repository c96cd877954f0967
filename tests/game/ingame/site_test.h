#pragma once

#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/controllers/anomaly_controller_manager.h"
#include "game/anomaly/registry/anomaly_manager.h"
#include "game/ingame/view/camera_view_controller.h"
#include "game/ingame/view/display_mode_controller.h"
#include "game/ingame/view/in_game_effect_manager.h"
#include "tests/game/game_test.h"

namespace orvale {

/// A HUD without controls: it answers for the display modes, and remembers being hidden.
struct BareHud : Component, IInGameUIHandler {
    bool IsDisplayMode(AnomalyDisplayType type) const override {
        return GetComponent<DisplayModeController>()->IsDisplayMode(type);
    }
    bool IsCameraInoperable() const override { return false; }
    void SetCameraLocked(std::string_view, bool) override {}
    void SetDisplayModeLocked(std::string_view, bool) override {}
    void SetEnableClickEffectGlitching(bool) override {}
    void SetClickEffectColor(Color) override {}
    void ResetClickEffectColor() override {}
    void SetView(bool isView) override { isShown = isView; }
    void SetDisplayModeForce(AnomalyDisplayType, bool) override {}
    void CameraChangeForce(int) override {}

    bool isShown = true;

    ORVALE_FIELDS(BareHud, Component)
};

/// The real camera rig on a shipped site. Nothing is scheduled, and the shift's clock stands until a test starts it.
class SiteTest : public GameTest {
protected:
    static constexpr int64_t Farmhouse = 100001;
    static constexpr int CoopLevel = 10;

    /// The rig alone, at camera 1. Each call begins a new run, whose draw counts as known what the saved list of
    /// reports (as the save holds it) names.
    void Watch(int64_t groupId = Farmhouse, int64_t level = CoopLevel, std::string_view reportedBefore = {});

    /// The same with the site's scene and its anomalies.
    void Enter(int64_t groupId = Farmhouse, int64_t level = CoopLevel, std::string_view reportedBefore = {});

    /// The group of every site in the stage list.
    std::vector<int64_t> Sites();

    void Look(int location);

    /// Switches that special view on and the other off; `Normal` leaves both off.
    void SetMode(AnomalyDisplayType mode);

    Ref<CameraViewController> view;
    Ref<DisplayModeController> modes;
    Ref<InGameEffectManager> effects;
    Ref<BareHud> hud;
    Ref<AnomalyManager> registry;

    /// Set by `Enter` only.
    Ref<AnomalyControllerManager> controllers;

private:
    ScopedSubscription _update;
};

}  // namespace orvale
