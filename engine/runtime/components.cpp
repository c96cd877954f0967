#include "engine/runtime/components.h"

#include "engine/animation/components.h"
#include "engine/render/components.h"
#include "engine/scene/components.h"

namespace orvale {

void RegisterEngineComponents() {
    RegisterSceneComponents();
    RegisterAnimationComponents();
    RegisterRenderComponents();
}

}  // namespace orvale
