/*
 * Turns a partner's pointer or hold into a place on the local HUD. Both TryResolve functions first
 * make a screen point in pixels and add the offset, then share ResolveScreenPoint, which converts
 * it to HUD space and clamps it. A caller uses the result with Place only when they return true.
 */
#include "game/coop/hud/multi_world_anchor_ui.h"

#include "engine/system/screen.h"
#include "framework/media/camera/camera_manager.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale::MultiWorldAnchorUi {
namespace {

constexpr std::string_view MainCamera = "Main";

/// A huge or broken number from the partner would put the widget nowhere; the clamp then keeps it on screen.
bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

float ClampAxis(float value, float low, float high) {
    // std::clamp is undefined when low exceeds high, which happens when the target is larger than
    // its parent. With limits of 50 and -50 the result is 0.
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
}

// Also fails on a point that is not finite. `target` is dereferenced unchecked, so both callers
// test it first.
bool ResolveScreenPoint(Vector2 screenPoint, const Ref<RectTransform>& target, Vector2& localPosition) {
    const auto hud = InGameUIManager::Instance();
    if (!hud || !IsFinite(screenPoint)) return false;
    localPosition = ClampInsideParent(*target, hud->GetUIPosition(screenPoint));
    return true;
}

}  // namespace

bool IsSameLocation(int anchorLocationIndex) {
    const auto cameras = CameraManager::Instance();
    const auto view = cameras ? cameras->GetCameraComponent<CameraViewController>(MainCamera) : nullptr;
    return view && view->LocationIndex() == anchorLocationIndex;
}

bool TryResolveNormalizedLocalPosition(Vector2 normalizedPosition, Vector2 offset, const Ref<RectTransform>& target,
                                       Vector2& localPosition) {
    localPosition = Vector2(0);
    if (!target) return false;
    // On a 1920 by 1080 screen, (0.5, 0.25) becomes pixel (960, 270) before the offset is added.
    return ResolveScreenPoint(offset + normalizedPosition * Screen::Size(), target, localPosition);
}

bool TryResolveLocalPosition(Vector2 worldPosition, Vector2 offset, const Ref<RectTransform>& target,
                             Vector2& localPosition) {
    localPosition = Vector2(0);
    const auto cameras = CameraManager::Instance();
    const auto camera = cameras ? cameras->GetCamera(MainCamera) : nullptr;
    if (!target || !camera) return false;
    const Vector2 screenPoint(camera->WorldToScreenPoint({worldPosition, 0}));
    return ResolveScreenPoint(offset + screenPoint, target, localPosition);
}

Vector2 ClampInsideParent(const RectTransform& target, Vector2 localPoint) {
    const RectTransform* parent = target.Parent();
    if (!parent) return localPoint;
    // As the parent sees it: a marker drawn larger must still keep its edges in.
    const Vector2 scale(target.Owner()->transform.scale);
    const Rect outer = parent->LocalRect();
    const Rect inner = target.LocalRect();
    // The limits are for the target's origin, not its edges. With a parent from -100 to 100 and a
    // target from -20 to 20 drawn at scale 2, the origin may lie between -60 and 60.
    const Vector2 low = outer.Min() - inner.Min() * scale, high = outer.Max() - inner.Max() * scale;
    return {ClampAxis(localPoint.x, low.x, high.x), ClampAxis(localPoint.y, low.y, high.y)};
}

void Place(const Ref<RectTransform>& target, Vector2 localPosition) {
    target->Owner()->transform.position = {localPosition, 0};
}

}  // namespace orvale::MultiWorldAnchorUi
