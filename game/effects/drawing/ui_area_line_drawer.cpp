/*
 * Turns pointer movement inside a rectangle into polylines, one new object for each press. Each
 * update first starts a line if the button has just gone down, then adds the pointer's position to
 * the current line, so a press leaves its first point in the same frame.
 */
#include "game/effects/drawing/ui_area_line_drawer.h"

#include "engine/input/input.h"

namespace orvale {

Task<> UIAreaLineDrawer::UpdateAsync(float /*deltaTime*/) {
    const Input& input = Input::Instance();
    if (!_drawArea->ContainsScreenPoint(input.PointerPosition())) return {};

    if (input.WentDown(PointerButton::Left)) StartLine();
    if (input.IsDown(PointerButton::Left) && _currentRenderer) {
        // Adding the area's position takes the point from the area's own space to that of its
        // parent, where the lines lie.
        Extend(_drawArea->ScreenToLocal(input.PointerPosition()) + Vector2(_drawArea->Owner()->transform.position));
    }
    return {};
}

void UIAreaLineDrawer::StartLine() {
    const Ref<SceneObject> line = _lineMould->Instantiate(_lineParent);
    const Ref<RectTransform> area = RectTransform::Of(line);
    area->SetAnchors(Anchors::Stretch());
    area->SetOffsets(Vector2(0), Vector2(0));
    line->transform.position = Vector3(0);
    line->transform.scale = Vector3(1);

    _currentRenderer = line->GetComponent<Polyline>();
    _currentRenderer->points.clear();
}

void UIAreaLineDrawer::Extend(Vector2 point) {
    std::vector<Vector2>& points = _currentRenderer->points;
    // The distance is measured from the last point kept, so slow movement adds up: with a minimum
    // of 5, steps of 3 keep every second point.
    if (!points.empty() && glm::distance(points.back(), point) <= _minDistance) return;
    points.push_back(point);
    IsAnyLine = true;
}

}  // namespace orvale
