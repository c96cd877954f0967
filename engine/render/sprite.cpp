#include "engine/render/sprite.h"

#include "engine/assets/catalogue.h"

namespace orvale {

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
    return sprite;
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
