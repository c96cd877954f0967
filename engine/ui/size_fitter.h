#pragma once

#include "engine/ui/ui_component.h"

namespace orvale {

/// Sizes its rectangle to its text or to its layout's children. Disabling it leaves the size as it is.
class SizeFitter final : public UiComponent {
public:
    /// None for an axis that it leaves alone.
    std::optional<float> FittedLength(Axis axis) const;

private:
    bool _width = false;
    bool _height = false;
    Vector2 _min{0};

    /// 0 for no limit.
    Vector2 _max{0};

    ORVALE_FIELDS(SizeFitter, UiComponent, _width, _height, _min, _max)
};

}  // namespace orvale
