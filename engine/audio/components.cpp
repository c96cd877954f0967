/*
 * Enters the listener and the source in the component registry, both in one call.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"

namespace orvale {

void RegisterAudioComponents() {
    ComponentRegistry::Add<AudioListener, AudioSource>();
}

}  // namespace orvale
