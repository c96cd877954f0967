#pragma once

#include <set>
#include <string_view>

#include <imgui.h>

#include "engine/render/texture.h"

namespace orvale {

/// The panel's one font, in ImGui's atlas: the game's own sans faces for exactly the characters that the panel has had
/// to show, rasterised at the pixel size that the picture is drawn at, while the panel lays out in logical points.
class PanelFont {
public:
    /// In logical points.
    static constexpr float Size = 27;

    /// Makes room for the characters of `text` that the font has not had; true when the atlas must be made again.
    bool Want(std::string_view text);

    /// Rebuilds `atlas` for the characters wanted so far, at `pixelsPerPoint`, and gives its new texture.
    Asset<Texture> Build(ImFontAtlas& atlas, float pixelsPerPoint);

    float BuiltScale() const { return _builtScale; }

private:
    std::set<char32_t> _wanted;
    float _builtScale = 0;
};

/// The characters of `text` that `font` lacks, as UTF-8.
std::string MissingGlyphs(const ImFont& font, std::string_view text);

}  // namespace orvale
