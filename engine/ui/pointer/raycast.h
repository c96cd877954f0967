#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orvale {

/// The objects whose graphics stop the pointer at a point of the logical screen, topmost first.
std::vector<Ref<SceneObject>> RaycastUi(Vector2 screenPoint);

}  // namespace orvale
