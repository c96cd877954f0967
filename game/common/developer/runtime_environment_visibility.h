#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace orvale {

enum class VisibilityCondition : int32_t { ShowOnDev, ShowOnProd };
BOOST_DESCRIBE_ENUM(VisibilityCondition, ShowOnDev, ShowOnProd)

/// Shows an object only to developers, or only to everyone else, however late the server says which the player is.
class RuntimeEnvironmentVisibility final : public Component {
    void OnStart() override;
    void UpdateVisibility() const;

    /// By default its own.
    Ref<SceneObject> _targetObject;
    VisibilityCondition _condition = VisibilityCondition::ShowOnDev;

    ORVALE_FIELDS(RuntimeEnvironmentVisibility, Component, _targetObject, _condition)
};

}  // namespace orvale
