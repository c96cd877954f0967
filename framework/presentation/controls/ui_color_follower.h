#pragma once

#include "engine/ui/graphic.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Lets a button colour the image or text on this object along with its own.
class UIColorFollower final : public CustomComponent {
public:
    void ApplyColor(Color color) const {
        for (const Ref<Graphic>& graphic : Owner()->GetComponents<Graphic>()) graphic->color = color;
    }

private:
    ORVALE_FIELDS(UIColorFollower, CustomComponent)
};

}  // namespace orvale
