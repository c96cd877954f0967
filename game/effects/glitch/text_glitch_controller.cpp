/*
 * Runs a burst of tearing over a text. `Play` notes the start, `OnUpdate` draws new poses for the
 * letters every `stepSeconds` until `duration` is over, and `Stop` puts the poses back to their
 * default.
 */
#include "game/effects/glitch/text_glitch_controller.h"

#include "engine/maths/random.h"
#include "engine/time/time.h"

namespace orvale {

void TextGlitchController::Play() {
    if (!textMesh) textMesh = GetComponent<Text>();
    if (!textMesh) return;
    _isPlaying = true;
    _startTime = Time::Now();
    // Makes the first tear due at the next update rather than a step later.
    _nextStepTime = _startTime;
}

void TextGlitchController::Stop() {
    // Does nothing unless a burst is running, so disabling an idle component leaves the poses
    // alone.
    if (!std::exchange(_isPlaying, false) || !textMesh) return;
    for (int character = 0; character < textMesh->CharacterCount(); ++character) textMesh->Pose(character) = {};
}

void TextGlitchController::OnUpdate() {
    if (!_isPlaying) return;
    const float elapsed = Time::Now() - _startTime;
    if (elapsed >= duration) return Stop();
    if (Time::Now() < _nextStepTime) return;
    _nextStepTime = Time::Now() + stepSeconds;
    // Squared below, so the tearing dies down quickly: halfway through the amount is 0.25, and a
    // `strength` of 18 shifts a line by at most 4.5 pixels.
    const float fading = 1 - elapsed / duration;
    Tear(fading * fading);
}

void TextGlitchController::Tear(float amount) {
    // A torn line moves as one, as a line of the picture would; a letter of it may drop out for a step.
    const auto characters = textMesh->Characters();
    float lineShift = 0;
    int line = -1;
    for (int character = 0; character < std::ssize(characters); ++character) {
        if (characters[character].line != line) {
            line = characters[character].line;
            lineShift = Random::Value() < 0.6f ? Random::Range(-1.f, 1.f) * strength * amount : 0;
        }
        CharacterPose& pose = textMesh->Pose(character);
        pose.offset = {lineShift + Random::Range(-0.15f, 0.15f) * strength * amount, 0};
        pose.alpha = Random::Value() < dropout * amount ? 0.2f : 1;
        const float skew = Random::Range(-0.3f, 0.3f) * strength * amount;
        pose.cornerOffsets = {Vector2(0), Vector2(skew, 0), Vector2(skew, 0), Vector2(0)};
    }
}

}  // namespace orvale
