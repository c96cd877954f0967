#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/graphics/text.h"

namespace orvale {

/// Wrenches the letters of a text out of shape in short bursts. Lists switch it on for their selected entry.
class TextEffectIntuitive final : public Component {
public:
    /// What the first frame does anyway: finds the text and starts the wait for the first burst.
    void ExplicitlyStart();

    /// Counts only with `isActiveTextOnry`.
    bool IsEnableEffect() const { return isEnableEffect; }
    void SetEnableEffect(bool isEnabled) { isEnableEffect = isEnabled; }

    void UpdateGlitchSpeed();

    /// By default the one on this object.
    Ref<Text> textMesh;
    float glitchInterval = 2;
    float glitchDuration = 0.5f;
    float strength = 20;
    float horizontalAmount = 0.7f;
    float verticalAmount = 0.3f;
    float randomness = 0.5f;
    float glitchSpeed = 1;
    bool isActiveTextOnry = false;
    bool isEnableEffect = false;

private:
    void OnStart() override { ExplicitlyStart(); }
    void OnUpdate() override;

    void DrawSeeds();
    void AdvanceBursts();
    void Displace();
    void Settle();
    Vector2 Displacement(float seed) const;

    float _nextGlitchTime = 0;
    float _glitchEndTime = 0;
    float _lastUpdateTime = 0;
    float _currentUpdateInterval = 0;
    bool _isGlitching = false;
    bool _isStopped = false;
    std::string _lastText;

    /// One for each corner of each character.
    std::vector<std::array<float, 4>> _vertexRandomSeeds;

    ORVALE_FIELDS(TextEffectIntuitive, Component, textMesh, glitchInterval, glitchDuration, strength, horizontalAmount,
                  verticalAmount, randomness, glitchSpeed, isActiveTextOnry, isEnableEffect)
};

}  // namespace orvale
