#include "engine/runtime/components.h"

#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/render/components.h"
#include "engine/scene/components.h"
#include "engine/ui/components.h"

namespace orvale {

void RegisterEngineComponents() {
    RegisterSceneComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace orvale
