/*
 * Answers whether a sprite or collider is in a camera's view, which camera to use for it, and what
 * part of the viewport it covers. Sprites and colliders are both reduced to the eight corners of a
 * box. Visibility is then tested on those corners in clip space, while the rectangles come from
 * projecting them to the viewport.
 */
#include "game/ingame/view/camera_utility.h"

#include <algorithm>
#include <array>

#include "framework/media/camera/camera_manager.h"
#include "game/ingame/view/camera_view_controller.h"

namespace orvale::Utility {
namespace {

using Corners = std::array<Vector3, 8>;

constexpr float ColliderDepth = 0.1f;

// Each of the lowest three bits of the index picks min or max for one axis. Index 5 is binary 101,
// so it takes max.x, min.y and max.z.
Corners CornersOf(Vector3 min, Vector3 max, const Matrix& toWorld = Matrix(1)) {
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = toWorld * Vector4(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z, 1);
    }
    return corners;
}

/// A box is out of sight when all of it lies beyond one side of the view.
bool Sees(const Camera& camera, Vector3 min, Vector3 max) {
    // With side 1 a corner passes when its coordinate is at most w, with side -1 when it is at
    // least -w. Comparing with w avoids dividing by it, which would flip signs behind the camera.
    // A box wider than the view still passes: with w = 1, a corner at -3 satisfies the right side
    // and one at 3 the left. Near and far are not tested.
    const auto reachesInside = [&](int axis, float side) {
        return std::ranges::any_of(CornersOf(min, max), [&](Vector3 corner) {
            const Vector4 clip = camera.WorldToClip() * Vector4(corner, 1);
            return side * clip[axis] <= clip.w;
        });
    };
    return reachesInside(0, -1) && reachesInside(0, 1) && reachesInside(1, -1) && reachesInside(1, 1);
}

Rect Project(const Camera& camera, const Corners& corners) {
    const auto projected = [&](Vector3 corner) {
        const Vector2 point = camera.WorldToViewportPoint(corner);
        return Rect::Between(point, point);
    };
    // Starts from a real corner, not from a default rectangle, whose own position would be drawn
    // into the result. Visiting the first corner again changes nothing.
    Rect all = projected(corners.front());
    for (const Vector3& corner : corners) all = EncapsulateRects(all, projected(corner));
    return all;
}

Ref<Camera> ChooseCamera(int locationIndex, const auto& thing) {
    const Ref<Camera> main = CameraManager::Instance()->GetCamera("Main");
    // Without a main camera the test is false and the dummy is chosen. The dummy is not tested for
    // seeing the thing.
    return IsVisibleFrom(main, thing) ? main : GetDummyCamera(locationIndex);
}

}  // namespace

Ref<Camera> GetDummyCamera(int locationIndex) {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Setup clears that view's situations, so the dummy stands at the location's plain position.
    // It is a single shared camera: one obtained for location 2 turns away when location 3 is
    // asked for, so use it before the next call.
    if (const auto view = cameras->GetCameraComponent<CameraViewController>("Dummy")) view->Setup(locationIndex);
    return cameras->GetCamera("Dummy");
}

bool IsVisibleFrom(const Ref<Camera>& camera, const Ref<SpriteRenderer>& renderer) {
    if (!camera || !renderer) return false;
    const Rect bounds = renderer->WorldBounds();
    const float z = renderer->Owner()->WorldPosition().z;
    // A sprite is flat, so both corners share one depth.
    return Sees(*camera, {bounds.Min(), z}, {bounds.Max(), z});
}

bool IsVisibleFrom(const Ref<Camera>& camera, const Ref<BoxCollider2D>& collider) {
    if (!camera || !collider) return false;
    const Vector3 centre = collider->Owner()->WorldMatrix() * Vector4(collider->offset, 0, 1);
    // The half size carries no rotation, so this box stays aligned with the world's axes even when
    // the collider is turned.
    const Vector3 half = GetColliderWorldSize(*collider) * 0.5f;
    return Sees(*camera, centre - half, centre + half);
}

Ref<Camera> GetUseCamera(int locationIndex, const Ref<SpriteRenderer>& renderer) {
    return ChooseCamera(locationIndex, renderer);
}

Ref<Camera> GetUseCamera(int locationIndex, const Ref<BoxCollider2D>& collider) {
    return ChooseCamera(locationIndex, collider);
}

Vector3 GetColliderWorldSize(const BoxCollider2D& collider) {
    const Matrix toWorld = collider.Owner()->WorldMatrix();
    // The lengths of the first two matrix columns are the scale along x and y. A size of (2, 1) at
    // scale 3 gives (6, 3, 0.1).
    return {collider.size * Vector2(glm::length(toWorld[0]), glm::length(toWorld[1])), ColliderDepth};
}

Rect GetViewportRect(const Ref<Camera>& camera, Vector3 min, Vector3 max) {
    // The result is not clipped, so a box partly out of view reaches outside 0 to 1.
    return camera ? Project(*camera, CornersOf(min, max)) : Rect();
}

Rect GetViewportRect(const Ref<Camera>& camera, const Ref<BoxCollider2D>& collider) {
    if (!camera || !collider) return {};
    const Vector3 centre(collider->offset, 0);
    const Vector3 half(collider->size * 0.5f, 0);
    // Here the corners are built in the collider's own space and taken to the world by its matrix,
    // so rotation does count.
    return Project(*camera, CornersOf(centre - half, centre + half, collider->Owner()->WorldMatrix()));
}

Rect EncapsulateRects(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace orvale::Utility
