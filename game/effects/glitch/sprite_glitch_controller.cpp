/*
 * Sets up a glitch material for a sprite and passes colour and sorting on to its renderer.
 * Creation pushes the shared settings first, then the brightness and the mask.
 */
#include "game/effects/glitch/sprite_glitch_controller.h"

namespace orvale {

void SpriteGlitchController::OnCreate() {
    if (!targetSprite) targetSprite = GetComponent<SpriteRenderer>();
    if (!Bind(targetSprite)) return;
    if (!CopyOrCreateMaterial("Sprites/SpriteGlitchEffect",
                              "SpriteGlitchEffect shader not found! Make sure the shader is in the project.")) {
        return;
    }
    PushGlitchSettings();
    // Applies the stored mode again, as the material is there only from this point on.
    SetThermographyMode(_isThermographyMode);
    EffectMaterial()->SetTexture("_MaskTex", maskTex ? maskTex : Texture::White());
}

void SpriteGlitchController::SetThermographyMode(bool isThermography) {
    _isThermographyMode = isThermography;
    // A `brightness` of 0.4 gives 0.4 in thermography and 1 outside it.
    SetProperty("_Brightness", isThermography ? brightness : 1);
}

void SpriteGlitchController::SetSpriteColor(Color color) {
    if (targetSprite) targetSprite->color = color;
}

void SpriteGlitchController::SetSortingLayer(std::string layerName) {
    if (targetSprite) targetSprite->sortingLayer = std::move(layerName);
}

void SpriteGlitchController::SetOrderInLayer(int order) {
    if (targetSprite) targetSprite->sortingOrder = order;
}

}  // namespace orvale
