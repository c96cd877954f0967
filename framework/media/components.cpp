#include "framework/media/components.h"

#include "engine/scene/component_registry.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

void RegisterMediaComponents() {
    ComponentRegistry::Add<AudioManager>();
}

}  // namespace orvale
