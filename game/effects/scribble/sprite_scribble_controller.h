#pragma once

#include "game/effects/scribble/scribble_controller_base.h"

namespace orvale {

/// Draws the sprite on its object as a tangle of restless lines, alone or over the sprite itself.
class SpriteScribbleController final : public ScribbleControllerBase {
public:
    SpriteScribbleController() : ScribbleControllerBase({.thickness = 10, .maxThickness = 50, .centerRadius = 0.5f}) {}

    void SetShowOriginalSprite(bool isShown);
    void SetUseTextureColor(bool isUsed) { useTextureColor = isUsed; }
    void SetColorSampleOffset(float value) { colorSampleOffset = Clamp(value, 0.f, 0.1f); }

    /// A disabled effect gives the renderer back the material that it had.
    bool IsEffectEnabled() const { return _isEffectEnabled; }
    void SetEffectEnabled(bool isEnabled);
    void ToggleScribbleEffect() { SetEffectEnabled(!_isEffectEnabled); }

    /// Leaves a disabled effect disabled.
    void ResetToDefaults();

    bool showOriginalSprite = false;

    /// The lines take the sprite's colour, from as far away as `colorSampleOffset`, in place of `lineColor`.
    bool useTextureColor = true;
    float colorSampleOffset = UsualSampleOffset;

private:
    static constexpr float UsualSampleOffset = 0.02f;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Push();

    bool _isEffectEnabled = true;

    ORVALE_FIELDS(SpriteScribbleController, ScribbleControllerBase, showOriginalSprite, useTextureColor,
                  colorSampleOffset)
};

}  // namespace orvale
