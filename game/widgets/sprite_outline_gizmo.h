#pragma once

#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace orvale {

/// How an editing aid should outline the object's sprite and collider. The game itself reads none of it.
class SpriteOutlineGizmo final : public Component {
public:
    bool ShowSpriteOutline = true;
    bool ShowColliderOutline = true;
    Color SpriteOutlineColor{0, 1, 1, 1};
    Color ColliderOutlineColor{0, 1, 0, 1};
    float LineThickness = 2;

    ORVALE_FIELDS(SpriteOutlineGizmo, Component, ShowSpriteOutline, ShowColliderOutline, SpriteOutlineColor,
                  ColliderOutlineColor, LineThickness)
};

}  // namespace orvale
