#pragma once

#include <array>
#include <bitset>
#include <string>

#include "engine/render/texture.h"

namespace orvale {

/// A texture, or a part of one, with what it takes to place it.
///
/// A picture's address loads as a sprite of the whole picture. For anything else, write the fields in place or in a
/// ".sprite" file: `{"texture": "Assets/Frame.png", "border": [8, 8, 8, 8]}`.
struct Sprite {
    Asset<Texture> texture;

    /// In pixels from the texture's bottom left; empty for all of it.
    Rect rect;

    /// The point that stands at the object's position, as a fraction of the size.
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100;

    /// The pixels at the left, bottom, right and top that do not stretch when the sprite is drawn sliced.
    Vector4 border{0};
    std::string name;

    /// Of its nine slices, row by row from the bottom left: how many texels beyond each are clear, as the slice
    /// itself is; -1 where the slice shows something. Found for a sliced sprite loaded from its own file; until
    /// then, every slice shows.
    std::array<int, 9> clearAround{-1, -1, -1, -1, -1, -1, -1, -1, -1};

    /// The slices that can show anything when a texel covers up to `texelsPerPixel` of the target's pixels, across
    /// and along: those with clear texels further round them than any smaller picture that drawing it so takes
    /// samples from.
    std::bitset<9> ShownSlices(float texelsPerPixel) const;

    static Asset<Sprite> Of(Asset<Texture> texture);
    static Asset<Sprite> Load(const AssetFile& file);

    Vector2 PixelSize() const;
    Rect Uv() const;

    /// In world units, around the pivot.
    Rect Bounds() const;

    ORVALE_RECORD(Sprite, texture, rect, pivot, pixelsPerUnit, border, name)
};

}  // namespace orvale
