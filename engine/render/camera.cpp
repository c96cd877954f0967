/*
 * Decides what each camera sees and feeds it to a DrawList from back to front. Draw and
 * DrawOverlay each gather the active drawables of their own spaces, rank them with Queue and pass
 * them to DrawInOrder, which sets the matching matrix before each one draws. The projection and
 * the point conversions all rest on ViewToWorld and HalfExtent, so a converted point agrees with
 * the picture.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/render/drawable.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/system/screen.h"

namespace orvale {
namespace {

/// A drawable and its place in the order.
struct Queued {
    Drawable* drawable;
    std::tuple<int, int, float, int> rank;
};

// Tuples compare from the left, and the distance is negated so that the farther goes first: 10 and
// 4 become -10 and -4. The instance id settles ties, which keeps the order steady from frame to
// frame.
Queued Queue(Drawable& drawable, float distance) {
    const int layer = (drawable.sortingLayer == "Foreground") - (drawable.sortingLayer == "Background");
    return {&drawable, {layer, drawable.sortingOrder, -distance, drawable.InstanceId()}};
}

void DrawInOrder(std::vector<Queued> queue, const Matrix& worldToClip, DrawList& list) {
    std::ranges::sort(queue, {}, &Queued::rank);
    const Matrix screenToClip = DrawList::ScreenSpace();
    for (const Queued& queued : queue) {
        list.SetSpace(queued.drawable->Space() == DrawSpace::World ? worldToClip : screenToClip);
        Log::Guard([&] { queued.drawable->Draw(list); });
    }
}

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->Owner()->tag == "MainCamera") return camera;
    }
    return nullptr;
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Matrix Camera::WorldToClip() const {
    const Vector2 half = HalfExtent(1);
    // The z row stays zero, so depth clips nothing. W is 1 when orthographic, else the distance in
    // front, so that dividing by w shrinks far things. With size 5.4 and aspect 16:9, half is
    // (9.6, 5.4), and a point 5.4 up lands on clip y 1.
    Matrix projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    projection[orthographic ? 3 : 2][3] = 1;
    return projection * glm::inverse(ViewToWorld());
}

bool Camera::SeesLayer(int layer) const {
    return layers.empty() || std::ranges::count(layers, Layers::Name(layer));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return TransformPoint(ViewToWorld(), {(Vector2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = TransformPoint(glm::inverse(ViewToWorld()), point);
    return {Vector2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToPlanePoint(Vector2 point, float z) const {
    // Points at distances 0 and 10 give the line of sight. From z -10 with a direction of z 10,
    // the plane at 0 is met at factor 1; a line parallel to the plane yields the origin.
    const Vector3 origin = ScreenToWorldPoint({point, 0});
    const Vector3 direction = ScreenToWorldPoint({point, 10}) - origin;
    return direction.z == 0 ? origin : origin + direction * ((z - origin.z) / direction.z);
}

void Camera::Draw(DrawList& list) const {
    const bool isMain = Main().Get() == this;
    const Matrix view = ViewToWorld();
    std::vector<Queued> queue;
    for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) {
        if (!drawable->IsActiveAndEnabled()) continue;
        const SceneObject& object = *drawable->Owner();
        if (drawable->Space() == DrawSpace::World && SeesLayer(object.layer)) {
            // Along the world's z, so that turning the camera never reorders a flat scene.
            queue.push_back(Queue(*drawable, object.WorldPosition().z - view[3].z));
        } else if (drawable->Space() == DrawSpace::Camera) {
            const Camera* camera = drawable->DrawingCamera();
            if (camera ? camera == this : isMain) queue.push_back(Queue(*drawable, 0));
        }
    }
    DrawInOrder(std::move(queue), WorldToClip(), list);
}

Matrix Camera::ViewToWorld() const {
    Matrix matrix = Owner()->WorldMatrix();
    // Only the axes are normalised, not the position in the fourth column. A scale left in would
    // zoom the view.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] = Normalized(matrix[axis]);
    return matrix;
}

Vector2 Camera::HalfExtent(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vector2 Camera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Size()) : Screen::Size();
}

void DrawOverlay(DrawList& list) {
    std::vector<Queued> queue;
    for (const Ref<Drawable>& drawable : FindComponents<Drawable>()) {
        if (drawable->IsActiveAndEnabled() && drawable->Space() == DrawSpace::Overlay) {
            queue.push_back(Queue(*drawable, 0));
        }
    }
    DrawInOrder(std::move(queue), DrawList::ScreenSpace(), list);
    // With no overlay queued, the list may still hold a camera's world matrix, so the space is set
    // again for the event.
    list.SetSpace(DrawList::ScreenSpace());
    Log::Guard([&] { OnDrawOverOverlay().Raise(list); });
}

Event<DrawList&>& OnDrawOverOverlay() {
    return Service<Event<DrawList&>>();
}

}  // namespace orvale
