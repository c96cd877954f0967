/*
 * Keeps the line settings as plain fields, which the derived classes copy to their material with
 * `PushLines`. The setters of numbers move a value outside the range to its nearest limit. Each
 * derived class passes a `Pen` to the constructor for the values that depend on its kind.
 */
#pragma once

#include "engine/maths/scalar.h"
#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// The settings that the scribbles over images and sprites share. A changed one shows in the next frame.
class ScribbleControllerBase : public ShaderEffect {
public:
    void SetAnimationSpeed(float value) { animationSpeed = Clamp(value, 0.f, 10.f); }
    void SetLineIntensity(float value) { lineIntensity = Clamp(value, 0.f, 3.f); }
    // The upper limit comes from the pen: 80 becomes 50 for a sprite and 5 for an image.
    void SetLineThickness(float value) { lineThickness = Clamp(value, 0.5f, _pen.maxThickness); }
    void SetLineDensity(float value) { lineDensity = Clamp(value, 0.f, 15.f); }
    void SetFrameRate(float value) { frameRate = Clamp(value, 1.f, 30.f); }
    // Zero is out of range here: 0 is stored as 0.1.
    void SetChaosLevel(float value) { chaosLevel = Clamp(value, 0.1f, 5.f); }
    void SetCenterRadius(float value) { centerRadius = Clamp(value, 0.1f, 0.8f); }
    void SetCenterFalloff(float value) { centerFalloff = Clamp(value, 0.1f, 1.f); }
    void SetRandomSeed(float value) { randomSeed = Clamp(value, 0.f, 100.f); }
    void SetLineColor(Color value) { lineColor = value; }

    // Code that writes these fields directly passes by the limits of the setters. They have no
    // initial values here; the constructor sets them through `ResetLines`.
    float animationSpeed;
    float lineIntensity;
    float lineThickness;
    float lineDensity;
    float frameRate;
    float chaosLevel;
    float centerRadius;
    float centerFalloff;
    float randomSeed;
    Color lineColor;

protected:
    /// The defaults and the limit in which the two kinds differ.
    struct Pen {
        // `ResetLines` takes this as it is, without a check against `maxThickness`.
        float thickness;
        float maxThickness;
        float centerRadius;
    };

    // `_pen` has to be set before the body runs, because `ResetLines` reads it.
    explicit ScribbleControllerBase(Pen pen) : _pen(pen) { ResetLines(); }

    void ResetLines();
    void PushLines();

private:
    Pen _pen;

    ORVALE_FIELDS(ScribbleControllerBase, ShaderEffect, animationSpeed, lineIntensity, lineThickness, lineDensity,
                  frameRate, chaosLevel, centerRadius, centerFalloff, randomSeed, lineColor)
};

}  // namespace orvale
