#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace orvale {

/// A component that its owner drives: the engine calls neither step, so the scene entry decides their order.
class CustomComponent : public Component {
public:
    virtual Task<> InitializeAsync(float /*deltaTime*/) { return {}; }
    virtual Task<> UpdateAsync(float /*deltaTime*/) { return {}; }

private:
    ORVALE_FIELDS(CustomComponent, Component)
};

}  // namespace orvale
