/*
 * Alternates between waiting and bursts in which every corner of every letter is pushed about.
 * Each update first redraws the seeds if the text has changed, then handles the on/off switch, and
 * only then, at the pace set by the glitch speed, moves the burst timing on and displaces the
 * corners. The seeds decide how many characters are touched, so they must be drawn before anything
 * is displaced or settled.
 */
#include "game/effects/text/text_effect_intuitive.h"

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/time/time.h"

namespace orvale {

void TextEffectIntuitive::ExplicitlyStart() {
    if (!textMesh) textMesh = GetComponent<Text>();
    if (!textMesh) return;
    _nextGlitchTime = Time::Now() + glitchInterval;
    DrawSeeds();
    UpdateGlitchSpeed();
}

void TextEffectIntuitive::UpdateGlitchSpeed() {
    constexpr float Usual = 0.016f, Shortest = 0.008f, Longest = 0.166f;
    // Speed 1 gives 0.016 seconds, speed 4 would give 0.004 and is held at 0.008. Speed 0 is taken
    // apart to avoid the division.
    _currentUpdateInterval = glitchSpeed == 0 ? Longest : Clamp(Usual / glitchSpeed, Shortest, Longest);
}

void TextEffectIntuitive::OnUpdate() {
    if (!textMesh) return;
    if (textMesh->GetText() != _lastText) DrawSeeds();

    if (isActiveTextOnry && !isEnableEffect) {
        // The exchange makes this run once on switching off, so the corners are not reset every
        // frame.
        if (!std::exchange(_isStopped, true)) Settle();
        return;
    }
    // Switching on again starts a full wait instead of resuming the old burst times.
    if (std::exchange(_isStopped, false)) ExplicitlyStart();

    UpdateGlitchSpeed();
    if (Time::Now() - _lastUpdateTime < _currentUpdateInterval) return;
    _lastUpdateTime = Time::Now();
    AdvanceBursts();
    if (_isGlitching) Displace();
}

void TextEffectIntuitive::DrawSeeds() {
    _lastText = textMesh->GetText();
    _vertexRandomSeeds.resize(textMesh->CharacterCount());
    for (auto& corners : _vertexRandomSeeds) {
        for (float& seed : corners) seed = Random::Range(0.f, 1000.f);
    }
}

void TextEffectIntuitive::AdvanceBursts() {
    if (!_isGlitching && Time::Now() >= _nextGlitchTime) {
        _isGlitching = true;
        _glitchEndTime = Time::Now() + glitchDuration;
    }
    if (_isGlitching && Time::Now() >= _glitchEndTime) {
        // The wait counts from the end of a burst: with the defaults, one that ends at 2.5 seconds
        // is followed by the next at about 4.5.
        _nextGlitchTime = Time::Now() + glitchInterval;
        Settle();
    }
}

void TextEffectIntuitive::Displace() {
    for (int character = 0; character < std::ssize(_vertexRandomSeeds); ++character) {
        std::ranges::transform(_vertexRandomSeeds[character], textMesh->Pose(character).cornerOffsets.begin(),
                               [this](float seed) { return Displacement(seed); });
    }
}

void TextEffectIntuitive::Settle() {
    _isGlitching = false;
    for (int character = 0; character < std::ssize(_vertexRandomSeeds); ++character) {
        textMesh->Pose(character).cornerOffsets.fill(Vector2(0));
    }
}

Vector2 TextEffectIntuitive::Displacement(float seed) const {
    const float along = seed + Time::Now() * 20 * glitchSpeed;
    // Maps noise from 0..1 to -1..1. The two rows, 0 and 100, keep the axes from moving alike.
    const Vector2 drift = 2.f * Vector2(Random::PerlinNoise(along, 0), Random::PerlinNoise(along, 100)) - 1.f;
    const Vector2 jolt{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    // With the defaults this is 20 * (1 + 3 * 0.5) = 50, so a corner moves at most about 35
    // sideways and 15 up or down.
    const float reach = strength * (1 + 3 * randomness);
    return Vector2(horizontalAmount, verticalAmount) * reach * (0.7f * drift + 0.3f * jolt);
}

}  // namespace orvale
