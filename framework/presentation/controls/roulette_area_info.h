/*
 * Ties an area's type to its scene object and fetches the object's rect transform and image once,
 * at construction, so that code laying out or drawing the area need not search for them again.
 */
#pragma once

#include <cstdint>

#include "engine/ui/graphics/image.h"

namespace orvale {

enum class RouletteAreaType : int32_t {
    Undefined,
    LeftLowArea,
    LeftMiddleArea,
    HighArea,
    RightMiddleArea,
    RightLowArea
};
BOOST_DESCRIBE_ENUM(RouletteAreaType, Undefined, LeftLowArea, LeftMiddleArea, HighArea, RightMiddleArea, RightLowArea)

/// One area of a roulette's layout.
struct RouletteAreaInfo {
    // `targetObject` must not be null, since both lookups go through it.
    RouletteAreaInfo(RouletteAreaType targetType, const Ref<SceneObject>& targetObject)
        : type(targetType),
          areaObject(targetObject),
          rectTransform(targetObject->GetComponent<RectTransform>()),
          image(targetObject->GetComponent<Image>()) {}

    RouletteAreaType type;
    Ref<SceneObject> areaObject;
    Ref<RectTransform> rectTransform;
    Ref<Image> image;
};

}  // namespace orvale
