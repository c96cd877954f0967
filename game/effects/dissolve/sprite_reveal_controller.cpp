/*
 * Drives a shader that uncovers a sprite, with progress, softness and order held in fields. Each
 * setter pushes at once, and the late update pushes again, so values written straight into the
 * fields arrive too. The timed reveal is a free routine that works through the public setters.
 */
#include "game/effects/dissolve/sprite_reveal_controller.h"

#include "engine/maths/scalar.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

/// Goes through a `Ref`, as it may run on a component that outlives the sprite.
Routine Reveal(Ref<SpriteRevealController> sprite, float duration) {
    // The reference is tested again after each yield, since the sprite may be gone by then. A
    // `duration` of 0 skips the loop, and with it the division, and goes straight to the whole
    // picture.
    for (float elapsed = 0; sprite && elapsed < duration;) {
        elapsed += Time::DeltaTime();
        sprite->SetRevealProgress(elapsed / duration);
        co_yield Routine::NextFrame;
    }
    if (sprite) sprite->CompleteReveal();
}

}  // namespace

void SpriteRevealController::OnCreate() {
    if (!Bind(GetComponent<SpriteRenderer>())) return;
    CopyOrCreateMaterial("Sprites/SpriteRevealByBrightness",
                         "SpriteRevealByBrightness shader not found! Make sure the shader is in the project.");
    Push();
}

void SpriteRevealController::SetRevealProgress(float value) {
    _revealProgress = Clamp01(value);
    Push();
}

void SpriteRevealController::SetSoftness(float value) {
    _softness = Clamp(value, 0.f, 0.5f);
    Push();
}

void SpriteRevealController::SetInvertOrder(bool isInverted) {
    _invertOrder = isInverted;
    Push();
}

Routine SpriteRevealController::RevealCoroutine(float duration) {
    // Not a coroutine itself: it passes `this` on as a `Ref`, so the routine holds no bare pointer
    // to the controller.
    return Reveal(this, duration);
}

void SpriteRevealController::Push() {
    SetProperty("_Progress", _revealProgress);
    SetProperty("_Softness", _softness);
    SetProperty("_Invert", _invertOrder);
}

}  // namespace orvale
