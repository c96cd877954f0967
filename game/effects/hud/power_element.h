#pragma once

#include "framework/core/managers/custom_component.h"
#include "framework/core/objects/scene_object_ex.h"

namespace orvale {

/// One icon of a row of power units: there or not, and lit or not.
class PowerElement final : public CustomComponent {
public:
    bool IsUsed() const { return Owner()->IsActiveSelf(); }
    void SetUsed(bool isUsed) { SetActiveSafe(Owner(), isUsed); }

    bool IsPower() const { return _powerObject && _powerObject->IsActiveSelf(); }
    void SetPower(bool isPower) { SetActiveSafe(_powerObject, isPower); }

private:
    Ref<SceneObject> _powerObject;

    ORVALE_FIELDS(PowerElement, CustomComponent, _powerObject)
};

}  // namespace orvale
