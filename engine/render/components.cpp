/*
 * Hands the concrete render components to the registry in one call; Drawable, being abstract, is
 * not among them.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/post_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"

namespace orvale {

void RegisterRenderComponents() {
    ComponentRegistry::Add<Camera, Light2D, PostProcessVolume, QuadRenderer, SpriteRenderer>();
}

}  // namespace orvale
