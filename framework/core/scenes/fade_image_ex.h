#pragma once

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace orvale {

/// The picture of the cover: one rectangle, whose shader reads "_MaskTex", "_Color" and "_Range".
/// While it shows at all, it also stops the pointer.
class FadeImageEx : public Graphic {
public:
    FadeImageEx() : Graphic(true) {}

    /// Makes the material and covers fully; the colour and the mask of this moment are what the resets go back to.
    void Setup();

    /// 1 hides everything. At 0 the image is disabled, and so costs nothing.
    float Range() const { return _cutoutRange; }
    void SetRange(float range);

    void SetColor(Color coverColor) { _material->SetColor("_Color", coverColor); }
    void ResetColor() { SetColor(_defaultColor); }
    void UpdateMaskTexture(Asset<Texture> texture) { _material->SetTexture("_MaskTex", std::move(texture)); }
    void ResetMaskTexture() { UpdateMaskTexture(_maskTexture); }

    const Asset<Material>& GetMaterial() const { return _material; }

    void Paint(Painter& painter) const override;

private:
    /// Whether, drawn now, it would be an opaque colour, which a plain quad draws to the same pixels.
    bool IsPlainlyOpaque(const Painter& painter) const;

    Asset<Shader> _shader;
    Asset<Texture> _maskTexture;

    Asset<Material> _material;
    Color _defaultColor;
    float _cutoutRange = 1;

    ORVALE_FIELDS(FadeImageEx, Graphic, _shader, _maskTexture)
};

}  // namespace orvale
