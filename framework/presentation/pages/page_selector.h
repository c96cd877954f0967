#pragma once

#include "framework/core/managers/custom_component.h"
#include "framework/core/objects/scene_object_ex.h"

namespace orvale {

/// Shows one of two objects, such as the lit or the unlit dot of a page.
class PageSelector final : public CustomComponent {
public:
    void EnablePage(bool isEnable) const {
        SetActiveSafe(_onObject, isEnable);
        SetActiveSafe(_offObject, !isEnable);
    }

private:
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;

    ORVALE_FIELDS(PageSelector, CustomComponent, _onObject, _offObject)
};

}  // namespace orvale
