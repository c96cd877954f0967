#pragma once

#include "engine/ui/ui_component.h"

namespace orvale {

/// Hides, from the eye and from the pointer, whatever of its subtree lies outside the upright box around its rectangle.
class Mask final : public UiComponent {
    ORVALE_FIELDS(Mask, UiComponent)
};

}  // namespace orvale
