#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace orvale {

class Camera;

/// Where a drawable is drawn, and in what coordinates.
enum class DrawSpace {
    World,    ///< In world units, by every camera that sees its layer.
    Camera,   ///< In screen points, by one camera, among its sprites and before its post effects.
    Overlay,  ///< In screen points, over everything that the cameras drew.
};

/// A component that is drawn while it is active and enabled: a sprite, or a canvas with all that is on it.
/// Drawables go back to front by sorting layer, then sorting order, then distance from the camera, then age.
class Drawable : public Component {
public:
    /// Called only in frames that are drawn, once for each camera; it must change nothing that the game can see.
    virtual void Draw(DrawList& list) = 0;

    virtual DrawSpace Space() const { return DrawSpace::World; }

    /// The camera of `DrawSpace::Camera`; when null, the main camera.
    virtual const Camera* DrawingCamera() const { return nullptr; }

    /// A texture that it fills for something else to draw, such as a film's, which a renderer may upload before
    /// anything shows it.
    virtual Asset<Texture> TextureAhead() const { return nullptr; }

    int sortingOrder = 0;

    /// "Background" lies behind all other layers, and "Foreground" before them.
    std::string sortingLayer = "Default";

    ORVALE_FIELDS(Drawable, Component, sortingOrder, sortingLayer)
};

}  // namespace orvale
