/*
 * Reports what can be read and pressed on the screen, judged by the placed graphics themselves. A
 * first pass finds the controls, each with a point where a press reaches it; a second reads the
 * texts and adds them to the captions of those controls, so it needs the first one's list
 * complete. Both walk the same snapshot of graphics, on whose order and addresses `FindPressPoint`
 * relies.
 */
#include "engine/ui/pointer/inspection.h"

#include <algorithm>

#include "engine/system/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/dispatch.h"
#include "engine/ui/pointer/handlers.h"

namespace orvale {
namespace {

Ref<SceneObject> ControlOf(const PlacedGraphic& place) {
    return NearestWith<PointerHandler>(place.graphic->Owner());
}

std::optional<UiInspection::ShownText> Read(const PlacedGraphic& place) {
    const auto* text = dynamic_cast<const Text*>(place.graphic);
    // The three opacities multiply, so a single zero hides the text.
    if (!text || place.alpha * text->color.a * text->tint.a <= 0) return std::nullopt;

    const TextLayout& layout = text->Layout();
    const Rect rect =
        place.VisiblePart(Rect::Between(text->Origin() + layout.bounds.Min(), text->Origin() + layout.bounds.Max()));
    if (rect.IsEmpty()) return std::nullopt;
    return UiInspection::ShownText{text->PlainText(), rect, layout.overflows,
                                   Unicode::FromCodePoints(text->Shaped().missing)};
}

/// A point of the graphic, its middle if possible, at which a press goes to its control.
std::optional<Vector2> FindPressPoint(const PlacedGraphic& place, const std::vector<PlacedGraphic>& graphics) {
    const Rect visible = place.VisiblePart(place.localRect);
    if (visible.IsEmpty()) return std::nullopt;

    // The middle comes first: in a visible part 100 wide and 40 high the tries are (50, 20), (25,
    // 20), (75, 20) and so on, with points near the edges last in each row.
    constexpr float Shares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    const Ref<SceneObject> control = ControlOf(place);
    const PlacedGraphic* knownCover = nullptr;
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vector2 point = visible.Min() + visible.Size() * Vector2(x, y);
            // Spares the search where the cover found last stops the pointer again. Comparing
            // addresses tells which is drawn later only because both graphics are elements of the
            // same vector.
            if (knownCover && knownCover > &place && knownCover->StopsPointerAt(point)) continue;
            const auto top = std::find_if(graphics.rbegin(), graphics.rend(),
                                          [&](const PlacedGraphic& other) { return other.StopsPointerAt(point); });
            if (top == graphics.rend()) continue;
            // Controls are compared, not graphics, so a label lying on its own button does not
            // block it.
            if (ControlOf(*top) == control) return point;
            knownCover = &*top;
        }
    }
    return std::nullopt;
}

bool IsEnabled(const Ref<SceneObject>& control) {
    // The control must not be null. One interactable handler is enough, provided that the groups
    // allow interaction.
    return CanvasGroup::AllowsInteraction(*RectTransform::Of(control)) &&
           std::ranges::any_of(HandlersOn<PointerHandler>(control),
                               [](const auto& handler) { return handler->IsInteractable(); });
}

}  // namespace

UiInspection InspectUi() {
    const std::vector<PlacedGraphic> graphics = Canvas::GraphicsOnScreen();
    UiInspection inspection;
    std::vector<Ref<SceneObject>> controls;
    for (const PlacedGraphic& place : graphics) {
        if (!place.graphic->raycastTarget || !place.blocksRaycasts) continue;
        const Ref<SceneObject> control = ControlOf(place);
        // A control is listed only once a point has been found, so one whose first graphic is
        // covered gets another chance with its next.
        if (!control || std::ranges::count(controls, control)) continue;
        if (const auto point = FindPressPoint(place, graphics)) {
            controls.push_back(control);
            inspection.controls.push_back({control->name, "", *point, IsEnabled(control)});
        }
    }

    for (const PlacedGraphic& place : graphics) {
        const auto text = Read(place);
        if (!text) continue;
        inspection.texts.push_back(*text);
        // `controls` and `inspection.controls` grow together, so an index into one serves for the
        // other. A text outside the reachable controls is still listed, but captions nothing.
        if (const auto control = std::ranges::find(controls, ControlOf(place)); control != controls.end()) {
            std::string& caption = inspection.controls[control - controls.begin()].text;
            caption += (caption.empty() ? "" : " ") + text->text;
        }
    }
    return inspection;
}

}  // namespace orvale
