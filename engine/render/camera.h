#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace orvale {

class DrawList;

/// Looks along its object's z axis and fills the screen, or its target texture, with what it sees.
/// Nothing is too near or too far for an orthographic camera.
class Camera : public Component {
public:
    /// The oldest active camera on an object tagged "MainCamera".
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const;
    Matrix WorldToClip() const;
    bool SeesLayer(int layer) const;

    /// The viewport runs from (0, 0) at the bottom left to (1, 1). A z is a distance in front of the camera.
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// The point of the world's plane at `z` that is seen at a screen point, however the camera is turned.
    Vector3 ScreenToPlanePoint(Vector2 point, float z = 0) const;

    /// Adds what this camera sees, in order.
    void Draw(DrawList& list) const;

    bool orthographic = true;

    /// Half the height of the view, in world units.
    float orthographicSize = 5.4f;

    /// Vertical, in degrees, when the camera is not orthographic.
    float fieldOfView = 60;
    Color backgroundColor = Color::Black;

    /// Cameras with a greater depth are drawn later.
    float depth = 0;

    /// The names of the layers that it sees; all of them when empty.
    std::vector<std::string> layers;

    /// Whether the active `PostProcessVolume` is applied once this camera has drawn.
    bool postProcessing = false;

    /// An overlay camera clears nothing, and draws only as part of another's stack.
    bool isOverlay = false;

    /// The cameras that draw over this one's picture, in order.
    std::vector<Ref<Camera>> stack;
    Asset<RenderTexture> targetTexture;

    ORVALE_FIELDS(Camera, Component, orthographic, orthographicSize, fieldOfView, backgroundColor, depth, layers,
                  postProcessing, isOverlay, stack, targetTexture)

private:
    /// Without the object's scale.
    Matrix ViewToWorld() const;

    /// Half the view's width and height at a distance.
    Vector2 HalfExtent(float distance) const;
    Vector2 PixelSize() const;
};

/// Adds the drawables of `DrawSpace::Overlay`, in order, and then what `OnDrawOverOverlay` adds.
void DrawOverlay(DrawList& list);

/// For what is drawn over everything but is in no scene, such as a developer's panel. Its list is in screen points.
Event<DrawList&>& OnDrawOverOverlay();

}  // namespace orvale
