#pragma once

#include "engine/ui/graphics/image.h"
#include "game/effects/shading/shader_effect.h"

namespace orvale {

/// Eats the `Image` on its object away along a ragged, glowing edge, as `alpha` goes from 1 to 0.
/// The fields reach the shader through `SetAlpha` or when a clip writes one.
class SimpleHorrorImageController final : public ShaderEffect {
public:
    void SetAlpha(float value);
    void TestFullDisplay() { SetAlpha(1); }
    void TestFullHide() { SetAlpha(0); }

    float alpha = 1;
    float noiseScale = 2;
    float edgeWidth = 0.1f;
    Color edgeColor{0.8f, 0.2f, 0.2f, 1};
    float distortionStrength = 0.1f;

private:
    void OnCreate() override;
    void OnLateUpdate() override { PushTint(); }
    void OnFieldsChanged() override { Push(); }
    void OnDestroy() override;

    void Push();
    void PushTint();

    Ref<Image> _image;

    ORVALE_FIELDS(SimpleHorrorImageController, ShaderEffect, alpha, noiseScale, edgeWidth, edgeColor,
                  distortionStrength)
};

}  // namespace orvale
