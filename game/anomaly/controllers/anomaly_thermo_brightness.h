#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Makes an anomaly's sprite look warmer or colder than its room while thermography is on.
class AnomalyThermoBrightness : public CustomComponent {
public:
    static constexpr const char* ShaderName = "Orvale/Sprites/AnomalyBrightness";

    /// Cheap enough for every frame: it writes only when the brightness changes.
    void Apply(bool isThermographyMode);

private:
    void Setup();

    float _thermoBrightness = 1;

    /// When set, only the parts of the sprite that this covers change.
    Asset<Sprite> _thermoMaskSprite;

    bool _isSetup = false;
    Ref<SpriteRenderer> _renderer;
    std::optional<float> _appliedBrightness;

    ORVALE_FIELDS(AnomalyThermoBrightness, CustomComponent, _thermoBrightness, _thermoMaskSprite)
};

}  // namespace orvale
