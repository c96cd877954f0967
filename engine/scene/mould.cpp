/*
 * Builds the template's one tree completely before the world sees it, so a failed build admits
 * nothing.
 */
#include "engine/scene/mould.h"

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace orvale {

Ref<SceneObject> Mould::Instantiate(Ref<SceneObject> parent) const {
    const SceneObject::List trees = SceneBuilder::Build({&_plan, 1});
    World::Instance().Admit(trees, parent);
    return trees.front();
}

}  // namespace orvale
