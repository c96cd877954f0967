/*
 * Walks up to the root recursively; one group with `interactable` off on the way is enough to
 * refuse.
 */
#include "engine/ui/canvas_group.h"

namespace orvale {

bool CanvasGroup::AllowsInteraction(const RectTransform& area) {
    const auto* group = area.Part<CanvasGroup>();
    return (!group || group->interactable) && (!area.Parent() || AllowsInteraction(*area.Parent()));
}

}  // namespace orvale
