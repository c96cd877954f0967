#pragma once

#include "game/effects/scribble/scribble_controller_base.h"

namespace orvale {

/// Scratches out the middle of the `Image` on its object with restless lines.
class UIScribbleController final : public ScribbleControllerBase {
public:
    UIScribbleController() : ScribbleControllerBase({.thickness = 2, .maxThickness = 5, .centerRadius = 0.3f}) {}

    void ToggleScribbleEffect() { SetWorn(!IsWorn()); }
    void ResetToDefaults() { ResetLines(); }

private:
    void OnStart() override;
    void OnUpdate() override { PushLines(); }

    ORVALE_FIELDS(UIScribbleController, ScribbleControllerBase)
};

}  // namespace orvale
