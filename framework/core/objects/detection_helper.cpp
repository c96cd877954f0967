/*
 * Queries the physics colliders in range and turns them into their owning objects. Tag searches
 * filter the query's result in `Select`, while mask searches leave the filtering to the query.
 */
#include "framework/core/objects/detection_helper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/collider_2d.h"
#include "engine/scene/collider_3d.h"

namespace orvale::DetectionHelper {
namespace {

// `Select` takes an empty tag to mean no filter, so without this check a forgotten tag would match
// everything in range.
std::string_view RequireTag(std::string_view tag) {
    if (tag.empty()) throw std::invalid_argument("searchTag is null or empty");
    return tag;
}

/// An empty tag keeps every collider.
template <class Point>
Objects Select(const auto& colliders, Point center, std::string_view tag, bool isFindClosestOnly) {
    Objects objects;
    for (const auto& collider : colliders) {
        if (tag.empty() || collider->Owner()->tag == tag) objects.push_back(collider->Owner());
    }
    // With nothing found, `min_element` would return the end, which must not be dereferenced.
    if (!isFindClosestOnly || objects.empty()) return objects;

    // Squares order the same way as distances and need no root: offsets (3, 4) and (0, 6) give 25
    // and 36, so the first wins. The distance runs to the object's position, not to the collider's
    // edge, and in 2D the depth is dropped.
    const auto squaredDistance = [center](const Ref<SceneObject>& object) {
        const Point offset = Point(object->WorldPosition()) - center;
        return glm::dot(offset, offset);
    };
    return {*std::ranges::min_element(objects, {}, squaredDistance)};
}

}  // namespace

Objects FindNearbyObjects2D(Vector2 center, float radius, std::string_view searchTag, bool isFindClosestOnly) {
    return Select(OverlapCircle(center, radius), center, RequireTag(searchTag), isFindClosestOnly);
}

Objects FindNearbyObjects2D(Vector2 center, float radius, uint32_t searchLayerMask, bool isFindClosestOnly) {
    return Select(OverlapCircle(center, radius, searchLayerMask), center, "", isFindClosestOnly);
}

Objects FindNearbyObjects3D(Vector3 center, float radius, std::string_view searchTag, bool isFindClosestOnly) {
    return Select(OverlapSphere(center, radius), center, RequireTag(searchTag), isFindClosestOnly);
}

Objects FindNearbyObjects3D(Vector3 center, float radius, uint32_t searchLayerMask, bool isFindClosestOnly) {
    return Select(OverlapSphere(center, radius, searchLayerMask), center, "", isFindClosestOnly);
}

}  // namespace orvale::DetectionHelper
