/*
 * Shows or hides a filter sprite and writes the opacity from the options into the alpha of its
 * colour.
 */
#include "game/ingame/view/thermography_filter_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "game/common/options/option_manager.h"

namespace orvale {

Ref<SpriteRenderer> ThermographyFilterController::FilterRenderer() const {
    return _filterObject ? _filterObject->GetComponent<SpriteRenderer>() : nullptr;
}

void ThermographyFilterController::SetActive(bool isActive) const {
    // Set before the sprite appears, so it never shows with an outdated opacity. This is also why
    // UpdateBrightness may skip a hidden filter.
    if (isActive) ApplyBrightness();
    SetActiveSafe(_filterObject, isActive);
}

void ThermographyFilterController::ApplyBrightness() const {
    if (const auto renderer = FilterRenderer()) renderer->color.a = OptionManager::ThermoFilterAlpha;
}

void ThermographyFilterController::UpdateBrightness() const {
    if (_filterObject && _filterObject->IsActiveSelf()) ApplyBrightness();
}

}  // namespace orvale
