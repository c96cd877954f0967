#pragma once

#include "engine/render/sprite_renderer.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// Shows a sprite as a filter over a heat picture, as opaque as the options say.
class ThermographyFilterController final : public CustomComponent {
public:
    Ref<SpriteRenderer> FilterRenderer() const;

    void SetActive(bool isActive) const;
    void ApplyBrightness() const;

    /// The same, but only while the filter shows.
    void UpdateBrightness() const;

private:
    Ref<SceneObject> _filterObject;

    ORVALE_FIELDS(ThermographyFilterController, CustomComponent, _filterObject)
};

}  // namespace orvale
