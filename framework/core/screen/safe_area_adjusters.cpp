/*
 * Turns the safe area, as fractions of the screen, into anchors. The base class fetches the screen
 * data on creation and hands it to the subclass's UpdateSafeArea, which places the rectangle and
 * its back image. OverlaySafeArea stands apart and does its work in OnStart.
 */
#include "framework/core/screen/safe_area_adjusters.h"

#include "framework/core/screen/screen_size_manager.h"

namespace orvale {
namespace {

// Changes one axis and leaves the other as it was, so a panel can treat each separately. An unset
// rectangle is skipped, which makes the back image optional.
void SetAnchorsAlong(Axis axis, const Ref<RectTransform>& rect, float min, float max) {
    if (!rect) return;
    Anchors anchors = rect->GetAnchors();
    anchors.min[axis] = min;
    anchors.max[axis] = max;
    rect->SetAnchors(anchors);
}

bool Covers(SafeAreaMode mode, Axis axis) {
    return mode == SafeAreaMode::Both || mode == (axis == AxisX ? SafeAreaMode::Horizontal : SafeAreaMode::Vertical);
}

}  // namespace

void SafeAreaAdjusterBase::OnCreate() {
    // Must come before UpdateSafeArea, which moves this rectangle.
    _rectTransform = RectTransform::Of(Owner());
    _lastScreenData = ScreenSizeManager::Instance().CurrentScreenData();
    UpdateSafeArea(_lastScreenData);
}

void SafeAreaAdjusterForOneSide::UpdateSafeArea(const ScreenData& screenData) {
    const Rect safe = screenData.SafeAreaRatio();
    if (_safeAreaAlignment == SafeAreaAlignment::Left) {
        SetAnchorsAlong(AxisX, _rectTransform, safe.x, 1);
        // With a safe area starting at 0.05, the content spans 0.05 to 1 and the back image -0.05
        // to 0.05, centred on the screen's edge.
        SetAnchorsAlong(AxisX, _backImage, -safe.x, safe.x);
    } else if (_safeAreaAlignment == SafeAreaAlignment::Right) {
        SetAnchorsAlong(AxisX, _rectTransform, 0, safe.Max().x);
        // The mirror image: a safe area ending at 0.95 puts the back image from 0.95 to 1.05.
        SetAnchorsAlong(AxisX, _backImage, safe.Max().x, 2 - safe.Max().x);
    }
}

void SafeAreaAdjusterForPanel::UpdateSafeArea(const ScreenData& screenData) {
    const Rect safe = screenData.SafeAreaRatio();
    for (const Axis axis : {AxisX, AxisY}) {
        if (Covers(_SafeAreaMode, axis)) SetAnchorsAlong(axis, _rectTransform, safe.Min()[axis], safe.Max()[axis]);
    }
    if (_backImage && _backSafeAreaMode != SafeAreaMode::None) _backImage->SetAnchors(BackAnchors(safe));
}

// The filled axis runs from 0 to 1, and the other follows the safe area or overhangs by a tenth at
// both ends. Horizontal with expansion gives x from 0 to 1 and y from -0.1 to 1.1. The caller
// rules out None, which would otherwise be treated as Vertical here.
Anchors SafeAreaAdjusterForPanel::BackAnchors(const Rect& safe) const {
    const Anchors overhanging{Vector2(-0.1f), Vector2(1.1f)};
    Anchors anchors = _isBackExpansion ? overhanging : Anchors{safe.Min(), safe.Max()};
    if (_backSafeAreaMode == SafeAreaMode::Both) return _isBackExpansion ? overhanging : Anchors::Stretch();

    const Axis filled = _backSafeAreaMode == SafeAreaMode::Horizontal ? AxisX : AxisY;
    anchors.min[filled] = 0;
    anchors.max[filled] = 1;
    return anchors;
}

void OverlaySafeArea::OnStart() {
    const Rect safe = ScreenSizeManager::Instance().CurrentScreenData().SafeAreaRatio();
    const Ref<RectTransform> rect = RectTransform::Of(Owner());
    rect->SetAnchors({safe.Min(), safe.Max()});
    // With no offsets, the edges lie exactly on the anchors.
    rect->SetOffsets(Vector2(0), Vector2(0));
}

}  // namespace orvale
