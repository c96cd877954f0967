/*
 * Adds the video player to the component registry when called.
 */
#include "engine/video/components.h"

#include "engine/scene/component_registry.h"
#include "engine/video/video_player.h"

namespace orvale {

void RegisterVideoComponents() {
    ComponentRegistry::Add<VideoPlayer>();
}

}  // namespace orvale
