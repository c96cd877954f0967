#pragma once

#include "engine/scene/component.h"

namespace orvale {

/// The even light of one room. A sprite that stands within its area is multiplied by its colour, its colour's opacity
/// and its intensity; lights that overlap add up.
class Light2D : public Component {
public:
    /// What falls on a point of the world: plain white where no light reaches.
    static Color At(Vector2 point);

    Color color = Color::White;
    float intensity = 1;

    /// The area, in world units around the object.
    Vector2 size{50};

    ORVALE_FIELDS(Light2D, Component, color, intensity, size)
};

}  // namespace orvale
