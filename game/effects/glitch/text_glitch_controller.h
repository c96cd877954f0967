#pragma once

#include "engine/ui/graphics/text.h"

namespace orvale {

/// One burst of interference through a text, as a signal that drops and comes back: the letters tear sideways and
/// flicker, less and less, then settle. It runs only when started.
class TextGlitchController final : public Component {
public:
    /// Starts a burst, or begins the running one anew.
    void Play();

    /// Puts the letters back at once.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }

    /// By default the one on this object.
    Ref<Text> textMesh;
    float duration = 0.7f;

    /// How far a letter tears, in pixels, at the start.
    float strength = 18;

    /// Between two new draws of the tears.
    float stepSeconds = 0.045f;

    /// Of the letters that go dark for a step.
    float dropout = 0.25f;

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    void Tear(float amount);

    bool _isPlaying = false;
    float _startTime = 0;
    float _nextStepTime = 0;

    ORVALE_FIELDS(TextGlitchController, Component, textMesh, duration, strength, stepSeconds, dropout)
};

}  // namespace orvale
