#pragma once

#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// Uncovers the sprite on its object in order of brightness: the darkest parts first, unless the order is inverted.
class SpriteRevealController final : public ShaderEffect {
public:
    /// From 0, hidden, to 1, whole.
    float RevealProgress() const { return _revealProgress; }
    void SetRevealProgress(float value);
    void ResetReveal() { SetRevealProgress(0); }
    void CompleteReveal() { SetRevealProgress(1); }

    float Softness() const { return _softness; }
    void SetSoftness(float value);

    bool InvertOrder() const { return _invertOrder; }
    void SetInvertOrder(bool isInverted);

    /// Takes the progress from 0 to 1. For the caller to start.
    Routine RevealCoroutine(float duration);

private:
    void OnCreate() override;
    void OnLateUpdate() override { Push(); }

    void Push();

    float _revealProgress = 0;
    float _softness = 0.05f;
    bool _invertOrder = false;

    ORVALE_FIELDS(SpriteRevealController, ShaderEffect, _revealProgress, _softness, _invertOrder)
};

}  // namespace orvale
