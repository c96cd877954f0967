/*
 * Renders a sprite with and without its heat look and compares the colours on screen, so that the
 * material and mask are checked as drawn and not just as set. The mask splits the picture, which
 * gives each shot its own control: the left half should change while the right one stays.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/anomaly/controllers/anomaly_thermo_brightness.h"
#include "tests/game/game_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

constexpr Color Grey{0.25f, 0.25f, 0.25f};

/// A grey sprite over the whole screen, whose heat look covers only its left half.
class HeatBrightnessLookTest : public GameTest {
protected:
    HeatBrightnessLookTest() {
        Picture mask = Picture::Filled({2, 2}, Color::Black);
        // In a picture two pixels wide, 0 and 2 are the left column. Three channels are filled and
        // the fourth is left as it was.
        for (const int leftPixel : {0, 2}) std::fill_n(mask.pixels.begin() + leftPixel * Picture::Channels, 3, 255);
        WriteContent("Assets/Mask.png", mask.ToPng());
        WriteContent("Assets/Grey.png", Picture::Filled({2, 2}, Grey).ToPng());
        Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
        heat = Spawn(R"({"scale": [960, 540], "components": {"SpriteRenderer": {"sprite": "Assets/Grey.png"},
            "AnomalyThermoBrightness": {"thermoBrightness": 2, "thermoMaskSprite": "Assets/Mask.png"}}})")
                   ->GetComponent<AnomalyThermoBrightness>();
    }

    /// The left and the right half.
    std::pair<Color, Color> Seen() {
        // In a shot 192 wide, x = 48 and x = 144 are the centres of the halves, well away from the
        // blended edge between them.
        const Picture shot = screen.Capture({192, 108});
        return {shot.At(48, 54), shot.At(144, 54)};
    }

    TestScreen screen;
    Ref<AnomalyThermoBrightness> heat;
};

TEST_F(HeatBrightnessLookTest, ThermographyBrightensTheSpriteOnlyWhereItsMaskIsWhite) {
    heat->Apply(false);
    const auto [left, right] = Seen();
    EXPECT_TRUE(IsNear(left, right));

    heat->Apply(true);
    const auto [warm, unmasked] = Seen();
    EXPECT_TRUE(IsNear(unmasked, right));
    // Doubling a grey of 0.25 gives 0.5, which stays below 1, so clipping cannot hide a wrong
    // factor.
    EXPECT_TRUE(IsNear(warm, {2 * left.r, 2 * left.g, 2 * left.b}));

    heat->Apply(false);
    EXPECT_TRUE(IsNear(Seen().first, left));
}

}  // namespace
}  // namespace orvale
