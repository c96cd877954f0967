#pragma once

#include "engine/base/service.h"
#include "engine/maths/rect.h"

namespace orvale {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct DisplayMode {
    int width = 0, height = 0, refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// The service that describes what the game is shown on. The game sees only the logical screen, whose points start at
/// the bottom left; it is letterboxed into the window. The window keeps the fields up to date.
struct Screen {
    static constexpr int Width = 1920;
    static constexpr int Height = 1080;
    static constexpr float Aspect = static_cast<float>(Width) / Height;

    static Screen& Instance() { return Service<Screen>(); }
    static Vector2 Size() { return {Width, Height}; }

    /// The largest centred part of a surface that has the logical screen's shape, in whole pixels.
    static Rect Letterbox(Vector2Int surfaceSize);

    /// The part of the logical screen that no notch or rounded corner hides.
    Rect safeArea{0, 0, Width, Height};
    DisplayMode display{Width, Height, 60};

    /// The pixels of what the picture is drawn into, before letterboxing.
    Vector2Int surfaceSize{Width, Height};

    /// 0 when unknown.
    float dpi = 0;
    Orientation orientation = Orientation::LandscapeLeft;
};

}  // namespace orvale
