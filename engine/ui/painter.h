#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace orvale {

/// Takes the meshes of one graphic after another, in the graphic's own space, and knows where the target's pixels lie
/// in that space, so that edges and glyphs can be crisp in a window of any size.
class Painter {
public:
    explicit Painter(DrawList& list);

    void Begin(const PlacedGraphic& place);

    const Rect& LocalRect() const { return _place->localRect; }
    /// What the groups around the graphic multiply its opacity by.
    float Alpha() const { return _place->alpha; }
    bool CanShow(const Rect& rect) const { return !_place->VisiblePart(rect).IsEmpty(); }

    /// Neither turned nor scaled, so worth fitting to the pixels.
    bool IsSquareOn() const { return _isSquareOn; }

    /// The target's pixels in one unit.
    float Density() const { return _density; }
    Vector2 ToPixels(Vector2 point) const;
    Vector2 FromPixels(Vector2 pixels) const;

    /// Fits a rectangle to whole pixels, leaving it at least one wide and high; only when square on.
    Rect Snap(const Rect& rect) const;

    /// An empty mesh to fill, which `Submit` draws and empties again.
    Mesh& Scratch() { return _mesh; }
    void Submit(const Asset<Texture>& texture = nullptr, const Asset<Material>& material = nullptr);

private:
    DrawList& _list;
    Vector2 _pixelsPerPoint;
    const PlacedGraphic* _place = nullptr;
    bool _isSquareOn = true;
    float _density = 1;
    Mesh _mesh;
};

}  // namespace orvale
