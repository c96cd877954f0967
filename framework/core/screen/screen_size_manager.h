#pragma once

#include "engine/base/ref.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/screen/screen_data.h"

namespace orvale {

class Canvas;
class RectTransform;

/// Holds the screen as it was when first asked about. Later changes are not followed.
class ScreenSizeManager : public Singleton<ScreenSizeManager> {
public:
    const ScreenData& CurrentScreenData() const { return _currentScreenData; }

    /// Both bounds included.
    bool IsAspectBetween(float min, float max) const;

    /// As the main camera sees it; zero without one.
    Vector2 GetWorldSizeFromPixelSize(Vector2 pixelSize) const;

    /// The safe area, were the screen the size of the canvas or of the rectangle. Meant for overlay canvases.
    Rect GetSafeAreaInCanvasRect(const Ref<Canvas>& canvas) const;
    Rect GetSafeAreaInCanvasRect(const Ref<Canvas>& canvas, const Ref<RectTransform>& rectTransform) const;

private:
    ScreenData _currentScreenData;
};

}  // namespace orvale
