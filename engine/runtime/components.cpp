/*
 * Calls one registration function for each area of the engine, scene first; the `Runtime`
 * constructor runs it before it first asks for the `World`.
 */
#include "engine/runtime/components.h"

#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/render/components.h"
#include "engine/scene/components.h"
#include "engine/ui/components.h"
#include "engine/video/components.h"

namespace orvale {

void RegisterEngineComponents() {
    RegisterSceneComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterVideoComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
}

}  // namespace orvale
