#include "framework/core/scenes/fade_image_ex.h"

#include <algorithm>
#include <array>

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

bool FadeImageEx::IsPlainlyOpaque(const Painter& painter) const {
    if (_cutoutRange < 1 || tint.a * painter.Alpha() < 1) return false;
    // Where each channel is 0 or 1, multiplying by it gives the same whatever the order.
    const Color cover = _material->GetColor("_Color");
    return cover.a == 1 && std::ranges::all_of(std::array{cover.r, cover.g, cover.b},
                                               [](float channel) { return channel == 0 || channel == 1; });
}

void FadeImageEx::Paint(Painter& painter) const {
    if (!_material) return;
    if (IsPlainlyOpaque(painter)) {
        // Wholly covering, the shader gives its colour alone. Drawn so, the cover is seen to hide all under it, which
        // is then not drawn, and a screen that stays covered, as through a load, is kept and costs a copy a frame.
        painter.Scratch().AddQuad(painter.LocalRect(), {0, 0, 1, 1}, tint * _material->GetColor("_Color"));
        return painter.Submit();
    }
    painter.Scratch().AddQuad(painter.LocalRect(), {0, 0, 1, 1}, tint);
    painter.Submit(nullptr, _material);
}

}  // namespace orvale
