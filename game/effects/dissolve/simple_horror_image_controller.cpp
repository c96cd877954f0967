/*
 * Dissolves an `Image` by sending the fields to a shader, all of them together whenever `SetAlpha`
 * is called or a field is changed by a clip. Only the image's colour is sent again in each late
 * update, so a tint changed elsewhere shows without a call here.
 */
#include "game/effects/dissolve/simple_horror_image_controller.h"

#include "engine/maths/scalar.h"

namespace orvale {

void SimpleHorrorImageController::OnCreate() {
    _image = GetComponent<Image>();
    if (!Bind(_image)) return;
    if (!CreateMaterial("UI/HorrorImageDissolve", "Shader 'UI/HorrorImageDissolve' not found!")) return;

    EffectMaterial()->name = Owner()->name + "_HorrorMaterial";
    // Keeps the texture of the material that the image had before, if it had one.
    if (OriginalMaterial()) EffectMaterial()->SetMainTexture(OriginalMaterial()->MainTexture());
    Push();
}

void SimpleHorrorImageController::OnDestroy() {
    SetWorn(false);
    ShaderEffect::OnDestroy();
}

void SimpleHorrorImageController::SetAlpha(float value) {
    alpha = Clamp01(value);
    Push();
}

void SimpleHorrorImageController::Push() {
    SetProperty("_Alpha", alpha);
    SetProperty("_NoiseScale", noiseScale);
    SetProperty("_EdgeWidth", edgeWidth);
    SetProperty("_EdgeColor", edgeColor);
    SetProperty("_DistortionStrength", distortionStrength);
    PushTint();
}

void SimpleHorrorImageController::PushTint() {
    // `Push` can also run when no `Image` was found, so the reference is checked first.
    if (_image) SetProperty("_Color", _image->color);
}

}  // namespace orvale
