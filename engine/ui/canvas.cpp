/*
 * Flattens canvas trees into lists of placed graphics, back to front, used both for painting one
 * canvas and for finding what lies on the screen. `ListGraphics` starts at a canvas that sorts
 * alone and gathers the effect of the groups above it; `ListSubtree` then carries matrix, alpha,
 * raycast flag and clip down to each graphic. Other nested canvases are listed as part of the one
 * around them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_scheduler.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"

namespace orvale {
namespace {

void ApplyGroup(const RectTransform& area, PlacedGraphic& place) {
    if (const auto* group = area.Part<CanvasGroup>()) {
        place.alpha *= std::clamp(group->alpha, 0.f, 1.f);
        place.blocksRaycasts &= group->blocksRaycasts;
    }
}

// Null means either an overlay canvas or no camera to draw with, so `ReachesScreen` checks
// `Space()` as well.
const Camera* CameraOf(const Canvas& canvas) {
    if (canvas.Space() == DrawSpace::Overlay) return nullptr;
    return canvas.DrawingCamera() ? canvas.DrawingCamera() : Camera::Main().Get();
}

bool ReachesScreen(const Canvas& canvas) {
    const Camera* camera = CameraOf(canvas);
    const bool hasCamera = camera && camera->IsActiveAndEnabled() && !camera->targetTexture;
    return canvas.IsActiveAndEnabled() && (canvas.Space() == DrawSpace::Overlay || hasCamera);
}

auto RankOnScreen(const Ref<Canvas>& canvas) {
    // Tuples compare left to right and false sorts first, so overlay canvases come last, in front.
    // The layers rank "Background" (false, false), other names (true, false), "Foreground" (true,
    // true); the instance id settles ties.
    const Camera* camera = CameraOf(*canvas);
    return std::tuple(!camera, camera && camera->isOverlay, camera ? camera->depth : 0,
                      canvas->sortingLayer != "Background", canvas->sortingLayer == "Foreground", canvas->sortingOrder,
                      canvas->InstanceId());
}

}  // namespace

Rect PlacedGraphic::VisiblePart(const Rect& rect) const {
    const Rect onScreen = MapBounds(matrix, rect).Intersection({0, 0, Screen::Width, Screen::Height});
    return clip ? onScreen.Intersection(*clip) : onScreen;
}

bool PlacedGraphic::StopsPointerAt(Vector2 screenPoint) const {
    // The visible part is an upright bounding box, too generous for a rotated graphic, so the
    // point is also tested in the graphic's own space.
    return graphic->raycastTarget && blocksRaycasts && VisiblePart(localRect).Contains(screenPoint) &&
           localRect.Contains(UnmapPoint(matrix, screenPoint));
}

void Canvas::OnCreate() {
    Area();
    if (startsWithCanvas) startsWithCanvas();
}

const Canvas& Canvas::Root() const {
    const RectTransform* top = Area().Get();
    while (top->Parent()) top = top->Parent();
    return top->OwnCanvas() ? *top->OwnCanvas() : *this;
}

DrawSpace Canvas::Space() const {
    const Canvas& root = Root();
    return root.mode == Mode::Camera || root.camera.IsSet() ? DrawSpace::Camera : DrawSpace::Overlay;
}

void Canvas::Draw(DrawList& list) {
    std::vector<PlacedGraphic> graphics;
    ListGraphics(graphics);
    Painter painter(list);
    for (const PlacedGraphic& place : graphics) {
        // Only painting skips these: they stay in the list, and `StopsPointerAt` does not look at
        // alpha.
        if (place.alpha <= 0) continue;
        painter.Begin(place);
        place.graphic->Paint(painter);
    }
}

std::vector<PlacedGraphic> Canvas::GraphicsOnScreen() {
    LayoutScheduler::Instance().Flush();
    auto canvases = FindComponents<Canvas>();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !ReachesScreen(*canvas); });
    std::ranges::sort(canvases, {}, RankOnScreen);

    std::vector<PlacedGraphic> graphics;
    for (const auto& canvas : canvases) canvas->ListGraphics(graphics);
    return graphics;
}

void Canvas::ListGraphics(std::vector<PlacedGraphic>& graphics) const {
    // A canvas without its own order is listed by the one around it; listing it here too would
    // show it twice.
    if (!SortsAlone()) return;
    const RectTransform& area = *Area();
    PlacedGraphic place{.matrix = area.ScreenMatrix()};
    for (const RectTransform* above = area.Parent(); above; above = above->Parent()) {
        if (above->OwnCanvas() && !above->OwnCanvas()->IsEnabled()) return;
        ApplyGroup(*above, place);
    }
    ListSubtree(area, place, graphics);
}

// `place` comes by value, so what a group or mask does to it reaches this subtree and not the
// siblings.
void Canvas::ListSubtree(const RectTransform& area, PlacedGraphic place, std::vector<PlacedGraphic>& graphics) {
    place.localRect = area.LocalRect();
    ApplyGroup(area, place);
    // An outer clip is already part of `VisiblePart`, so nested masks intersect.
    if (area.Part<Mask>()) place.clip = place.VisiblePart(place.localRect);
    for (const UiComponent* part : area.EnabledParts()) {
        if ((place.graphic = dynamic_cast<const Graphic*>(part))) graphics.push_back(place);
    }

    const Matrix matrix = place.matrix;
    for (const RectTransform* child : area.ActiveChildren()) {
        const Canvas* inner = child->OwnCanvas();
        if (inner && (!inner->IsEnabled() || inner->SortsAlone())) continue;
        place.matrix = matrix * child->Owner()->transform.ToMatrix();
        ListSubtree(*child, place, graphics);
    }
}

}  // namespace orvale
