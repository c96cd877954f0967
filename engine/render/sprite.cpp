#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/catalogue.h"

namespace orvale {
namespace {

/// Beyond this many texels, a clear surround counts as no nearer.
constexpr int FarthestLooked = 64;

/// The first texel and the one past the last of each column or row of slices, along one axis.
std::array<int, 4> SliceEdges(float start, float length, float low, float high) {
    return {static_cast<int>(std::floor(start)), static_cast<int>(std::floor(start + low)),
            static_cast<int>(std::ceil(start + length - high)), static_cast<int>(std::ceil(start + length))};
}

/// How far a texel lies outside the slice of texels from `edges[slice]` to `edges[slice + 1]`; 0 inside it.
int Distance(int texel, const std::array<int, 4>& edges, int slice) {
    return std::max({edges[slice] - texel, texel - (edges[slice + 1] - 1), 0});
}

/// For `Sprite::clearAround`, from the pixels of a texture that has them: every slice is shown where it has not.
std::array<int, 9> FindClearAround(const Sprite& sprite, const Texture::Contents& stored) {
    std::array<int, 9> around{};
    around.fill(-1);
    const Texture& texture = *sprite.texture;
    // A repeating texture takes samples across its edges, and an opaque one has nothing clear.
    if (texture.repeats || texture.Format() != PixelFormat::Rgba || stored.pixels.empty()) return around;

    const Vector2 corner = sprite.rect.IsEmpty() ? Vector2(0) : sprite.rect.Min();
    const Vector2 size = sprite.PixelSize();
    const auto columns = SliceEdges(corner.x, size.x, sprite.border.x, sprite.border.z);
    const auto rows = SliceEdges(corner.y, size.y, sprite.border.y, sprite.border.w);
    around.fill(FarthestLooked);
    const auto showsAll = [&] { return std::ranges::all_of(around, [](int clear) { return clear < 0; }); };
    for (int y = 0; y < stored.size.y && !showsAll(); ++y) {
        // Pictures run from the top, slices from the bottom.
        const uint8_t* row = &stored.pixels[static_cast<size_t>((stored.size.y - 1 - y) * stored.size.x) * 4];
        for (int x = 0; x < stored.size.x; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            for (int slice = 0; slice < 9; ++slice) {
                const int distance = std::max(Distance(x, columns, slice % 3), Distance(y, rows, slice / 3));
                around[slice] = std::min(around[slice], distance - 1);
            }
        }
    }
    return around;
}

}  // namespace

Asset<Sprite> Sprite::Of(Asset<Texture> texture) {
    auto sprite = MakeAsset<Sprite>();
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    return sprite;
}

Asset<Sprite> Sprite::Load(const AssetFile& file) {
    if (file.Extension() != ".sprite") return Of(file.catalogue.Load<Texture>(file.address));

    auto sprite = MakeAsset<Sprite>(file.Json().As<Sprite>());
    if (!sprite->texture) file.Fail("a sprite needs a texture");
    if (sprite->name.empty()) sprite->name = file.Stem();
    // The renderer may let the texture's pixels go meanwhile, on the main loop.
    if (sprite->border != Vector4(0))
        sprite->texture->ReadFixed(
            [&](const Texture::Contents& stored) { sprite->clearAround = FindClearAround(*sprite, stored); });
    return sprite;
}

std::bitset<9> Sprite::ShownSlices(float texelsPerPixel) const {
    // Shrunk, a texture is drawn from the smaller picture nearest its scale. A texel of that picture stands for a
    // square of the full one, which a sample blends with its neighbours.
    if (!(texelsPerPixel < FarthestLooked)) return std::bitset<9>().set();
    const int level = texelsPerPixel > 1 ? static_cast<int>(std::ceil(std::log2(texelsPerPixel))) : 0;
    const int reach = 3 << level;
    std::bitset<9> shown;
    for (int slice = 0; slice < 9; ++slice) shown[slice] = clearAround[slice] < reach;
    return shown;
}

Vector2 Sprite::PixelSize() const {
    return rect.IsEmpty() && texture ? Vector2(texture->Size()) : rect.Size();
}

Rect Sprite::Uv() const {
    if (rect.IsEmpty() || !texture) return {0, 0, 1, 1};
    const Vector2 whole = texture->Size();
    return Rect::Between(rect.Min() / whole, rect.Max() / whole);
}

Rect Sprite::Bounds() const {
    const Vector2 size = PixelSize() / pixelsPerUnit;
    return Rect::Between(-pivot * size, (1.f - pivot) * size);
}

}  // namespace orvale
