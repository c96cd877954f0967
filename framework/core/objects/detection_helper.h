#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Finds the objects whose colliders touch a circle or a sphere: by tag, which must not be empty, or by layer mask.
/// The result is the one whose position is closest, the earlier on a tie; or else one entry for each collider.
namespace orvale::DetectionHelper {

using Objects = std::vector<Ref<SceneObject>>;

Objects FindNearbyObjects2D(Vector2 center, float radius, std::string_view searchTag, bool isFindClosestOnly = true);
Objects FindNearbyObjects2D(Vector2 center, float radius, uint32_t searchLayerMask, bool isFindClosestOnly = true);
Objects FindNearbyObjects3D(Vector3 center, float radius, std::string_view searchTag, bool isFindClosestOnly = true);
Objects FindNearbyObjects3D(Vector3 center, float radius, uint32_t searchLayerMask, bool isFindClosestOnly = true);

}  // namespace orvale::DetectionHelper
