#pragma once

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/system/screen.h"

namespace orvale {

enum class AspectType {
    Unknown,
    FourThree,
    ThreeTwo,
    SixteenTen,
    SixteenNine,
    TwoOne,
    NineteenFiveNine,
    TwentyOneNine,
    OneOne,
};
BOOST_DESCRIBE_ENUM(AspectType, Unknown, FourThree, ThreeTwo, SixteenTen, SixteenNine, TwoOne, NineteenFiveNine,
                    TwentyOneNine, OneOne)

/// A snapshot of the screen, and what follows from it. A default one describes the screen as it is now.
struct ScreenData {
    int Width = Screen::Width;
    int Height = Screen::Height;
    Rect SafeArea = Screen::Instance().safeArea;
    DisplayMode Resolution = Screen::Instance().display;

    /// 0 when unknown.
    float Dpi = Screen::Instance().dpi;

    Vector2Int ScreenSize() const { return {Width, Height}; }
    float AspectRatio() const { return static_cast<float>(Width) / Height; }
    orvale::AspectType AspectType() const;
    bool IsPortrait() const { return Height >= Width; }
    bool IsLandscape() const { return !IsPortrait(); }
    int ShortSide() const { return std::min(Width, Height); }
    int LongSide() const { return std::max(Width, Height); }

    bool IsNotchDevice() const { return SafeArea.width < Width || SafeArea.height < Height; }

    /// In fractions of the screen.
    Rect SafeAreaRatio() const;

    /// -1 when the density is unknown.
    float DiagonalInches() const { return Dpi > 0 ? glm::length(Vector2(ScreenSize())) / Dpi : -1; }
    float DevicePixelRatio() const { return static_cast<float>(Resolution.width) / Width; }
    bool IsHighDensityDisplay() const { return DevicePixelRatio() > 2 || Dpi > 300; }

    /// As it is now, not as it was.
    Orientation ScreenOrientation() const { return Screen::Instance().orientation; }

    bool operator==(const ScreenData&) const = default;
};

}  // namespace orvale
