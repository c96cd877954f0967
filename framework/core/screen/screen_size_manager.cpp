/*
 * Answers questions about shape, world size and safe area from the one stored snapshot, so the
 * answers agree with each other even if the screen has changed since.
 */
#include "framework/core/screen/screen_size_manager.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace orvale {

bool ScreenSizeManager::IsAspectBetween(float min, float max) const {
    const float ratio = _currentScreenData.AspectRatio();
    return min <= ratio && ratio <= max;
}

Vector2 ScreenSizeManager::GetWorldSizeFromPixelSize(Vector2 pixelSize) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vector2(0);
    // The orthographic size is half the visible height, and both axes share its scale: at size 5
    // on a screen 1000 pixels high, 100 pixels are 1 unit.
    return pixelSize * (2 * camera->orthographicSize) / static_cast<float>(_currentScreenData.Height);
}

Rect ScreenSizeManager::GetSafeAreaInCanvasRect(const Ref<Canvas>& canvas) const {
    return GetSafeAreaInCanvasRect(canvas, RectTransform::Of(canvas->Owner()));
}

Rect ScreenSizeManager::GetSafeAreaInCanvasRect(const Ref<Canvas>& canvas,
                                                const Ref<RectTransform>& rectTransform) const {
    // Other canvases only get a warning; the result is still worked out in the same way.
    if (canvas->Space() != DrawSpace::Overlay) {
        Log::Warning(
            "セーフエリアはオーバーレイ表示のキャンバスにのみ対応しています。他の表示方式では調整が必要です。");
    }
    const Rect safe = _currentScreenData.SafeAreaRatio();
    // Measured from the rectangle's lower corner, not its pivot: a safe area from 0.05 to 0.95
    // across a width of 800 gives 40 to 760.
    return Rect::Between(safe.Min() * rectTransform->Size(), safe.Max() * rectTransform->Size());
}

}  // namespace orvale
