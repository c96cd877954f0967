#pragma once

#include "engine/maths/rect.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider_2d.h"

/// Where things lie in a camera's view. A missing camera or collider gives false, or an empty rectangle.
namespace orvale::Utility {

/// The camera tagged "Dummy", turned to that location.
Ref<Camera> GetDummyCamera(int locationIndex);

bool IsVisibleFrom(const Ref<Camera>& camera, const Ref<SpriteRenderer>& renderer);
bool IsVisibleFrom(const Ref<Camera>& camera, const Ref<BoxCollider2D>& collider);

/// The main camera if it sees the thing, and otherwise the dummy.
Ref<Camera> GetUseCamera(int locationIndex, const Ref<SpriteRenderer>& renderer);
Ref<Camera> GetUseCamera(int locationIndex, const Ref<BoxCollider2D>& collider);

Vector3 GetColliderWorldSize(const BoxCollider2D& collider);

/// The smallest rectangle of the viewport that holds the box between two corners of the world, or the collider.
Rect GetViewportRect(const Ref<Camera>& camera, Vector3 min, Vector3 max);
Rect GetViewportRect(const Ref<Camera>& camera, const Ref<BoxCollider2D>& collider);

Rect EncapsulateRects(const Rect& a, const Rect& b);

}  // namespace orvale::Utility
