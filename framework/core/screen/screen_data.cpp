/*
 * Sorts the screen's shape into a named aspect and expresses the safe area in fractions of the
 * screen.
 */
#include "framework/core/screen/screen_data.h"

#include <utility>

namespace orvale {

AspectType ScreenData::AspectType() const {
    using enum orvale::AspectType;
    static constexpr std::pair<float, orvale::AspectType> WidestFirst[] = {
        {2.3f, TwentyOneNine}, {2.1f, NineteenFiveNine}, {1.95f, TwoOne},   {1.75f, SixteenNine},
        {1.6f, SixteenTen},    {1.5f, ThreeTwo},         {1.3f, FourThree},
    };

    const float ratio = AspectRatio();
    // The first bound reached wins, so the table must stay in descending order: 1920 by 1080 is
    // 1.78, which misses 1.95 and meets 1.75.
    for (const auto& [least, type] : WidestFirst) {
        if (ratio >= least) return type;
    }
    return ratio >= 0.95f && ratio <= 1.05f ? OneOne : Unknown;
}

Rect ScreenData::SafeAreaRatio() const {
    return {SafeArea.x / Width, SafeArea.y / Height, SafeArea.width / Width, SafeArea.height / Height};
}

}  // namespace orvale
