/*
 * Rebuilds the layout of the root canvases when the world's revision has moved or someone has
 * called `Invalidate`, and otherwise does nothing.
 */
#include "engine/ui/layout_scheduler.h"

#include "engine/scene/world.h"
#include "engine/time/phase.h"
#include "engine/ui/canvas.h"

namespace orvale {

LayoutScheduler::LayoutScheduler() : _phase(OnPhase(Phase::Layout).Subscribe([this] { Flush(); })) {}

void LayoutScheduler::Flush() {
    const World& world = World::Instance();
    if (_revision != world.Revision()) {
        // A rectangle may have been moved below an object that has none.
        for (const auto& area : FindComponents<RectTransform>()) area->JoinParent();
        _revision = world.Revision();
        _isStale = true;
    }
    // The flag is cleared before the rebuild, so an `Invalidate` during it counts for the next
    // flush.
    if (!std::exchange(_isStale, false)) return;

    ++_passes;
    for (const auto& canvas : FindComponents<Canvas>()) {
        if (canvas->IsRoot()) canvas->Area()->RebuildLayout();
    }
}

}  // namespace orvale
