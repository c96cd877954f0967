#pragma once

#include "engine/maths/rect.h"

/// The logical screen, which is letterboxed into any window. Screen points are its pixels, from the bottom left.
namespace orvale::Screen {

inline constexpr int Width = 1920;
inline constexpr int Height = 1080;
inline constexpr float Aspect = static_cast<float>(Width) / Height;

inline Vector2 Size() {
    return {Width, Height};
}

/// The whole pixels of a window that the screen fills.
inline Rect Letterbox(Vector2Int windowSize) {
    const Vector2 window = glm::max(Vector2(windowSize), 1.f);
    const Vector2 size = glm::max(glm::round(Size() * glm::min(window.x / Width, window.y / Height)), 1.f);
    const Vector2 corner = glm::floor((window - size) * 0.5f);
    return {corner.x, corner.y, size.x, size.y};
}

/// The screen point under a window's pixel, which is counted from the top left.
inline Vector2 FromWindowPoint(Vector2 point, Vector2Int windowSize) {
    const Rect box = Letterbox(windowSize);
    return (Vector2(point.x, static_cast<float>(windowSize.y) - point.y) - box.Min()) / box.Size() * Size();
}

}  // namespace orvale::Screen
