#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/effects/glitch/glitch_controller_base.h"
#include "game/effects/thermography/thermography_sprite.h"

namespace orvale {

/// Tears a sprite now and then, and gives it a brightness of its own for the heat camera.
/// The settings reach the shader at creation, and afterwards only through the setters.
class SpriteGlitchController final : public GlitchControllerBase, public IThermographySprite {
public:
    void SetThermographyMode(bool isThermography) override;

    void SetSpriteColor(Color color);
    void SetSortingLayer(std::string layerName);
    void SetOrderInLayer(int order);

    /// By default the one on this object.
    Ref<SpriteRenderer> targetSprite;

    /// In thermography only.
    float brightness = 1;

    /// The effect shows where this is white; without one, everywhere.
    Asset<Texture> maskTex;

private:
    void OnCreate() override;

    bool _isThermographyMode = false;

    ORVALE_FIELDS(SpriteGlitchController, GlitchControllerBase, targetSprite, brightness, maskTex)
};

}  // namespace orvale
