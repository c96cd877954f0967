/*
 * Gathers a graphic's mesh and hands it to the draw list, converting between the graphic's space
 * and the target's pixels. `Begin` must come first: the other methods read the placement that it
 * keeps by pointer, which therefore has to outlive the drawing.
 */
#include "engine/ui/painter.h"

#include "engine/system/screen.h"
#include "engine/ui/graphic.h"

namespace orvale {

Painter::Painter(DrawList& list) : _list(list), _pixelsPerPoint(Vector2(list.targetSize) / Screen::Size()) {}

void Painter::Begin(const PlacedGraphic& place) {
    const glm::mat2 linear(place.matrix);
    _place = &place;
    _isSquareOn = linear == glm::mat2(1);
    // The longer of the two axes counts, and the floor of 0.01 keeps the density above zero for a
    // graphic scaled to nothing.
    _density = std::max({glm::length(linear[0]), glm::length(linear[1]), 0.01f}) * _pixelsPerPoint.y;
}

Vector2 Painter::ToPixels(Vector2 point) const {
    return MapPoint(_place->matrix, point) * _pixelsPerPoint;
}

Vector2 Painter::FromPixels(Vector2 pixels) const {
    return UnmapPoint(_place->matrix, pixels / _pixelsPerPoint);
}

Rect Painter::Snap(const Rect& rect) const {
    if (!_isSquareOn) return rect;
    const Vector2 min = glm::round(ToPixels(rect.Min()));
    // Edges at 10.2 and 10.4 pixels both round to 10, so the upper one is moved to 11.
    return Rect::Between(FromPixels(min), FromPixels(glm::max(glm::round(ToPixels(rect.Max())), min + 1.f)));
}

void Painter::Submit(const Asset<Texture>& texture, const Asset<Material>& material) {
    if (!_mesh.indices.empty()) {
        const Color tint = _place->graphic->tint * Color::White.WithAlpha(_place->alpha);
        _list.Add(_mesh, _place->matrix,
                  {.texture = texture, .material = material, .tint = tint, .clip = _place->clip});
    }
    _mesh.Clear();
}

}  // namespace orvale
