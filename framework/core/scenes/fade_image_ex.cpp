#include "framework/core/scenes/fade_image_ex.h"

#include "engine/ui/painter.h"

namespace orvale {

void FadeImageEx::Setup() {
    if (_material) return;
    _material = MakeAsset<Material>(_shader);
    _defaultColor = color;
    ResetMaskTexture();
    ResetColor();
    SetRange(1);
}

void FadeImageEx::SetRange(float range) {
    _cutoutRange = range;
    if (!_material) return;
    _material->SetFloat("_Range", 1 - range);
    SetEnabled(range > 0);
}

void FadeImageEx::Paint(Painter& painter) const {
    if (!_material) return;
    painter.Scratch().AddQuad(painter.LocalRect(), {0, 0, 1, 1}, tint);
    painter.Submit(nullptr, _material);
}

}  // namespace orvale
