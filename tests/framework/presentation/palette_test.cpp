/*
 * Guards the palette's stored numbers, the overrides laid over it by name, and the component that
 * copies an image's colour to a text. Overrides are held statically, not per object, so a change
 * is announced to all subscribers and affects later colour lookups.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/presentation/color/custom_color_palette.h"
#include "tests/framework/presentation/presentation_test.h"

namespace orvale {
namespace {

using CustomColorPaletteTypeEx::ToColor;
using PaletteTest = PresentationTest;

// The numbers are literal on purpose: inserting or reordering an enum entry would give stored
// values another colour, and this test would fail. Numbers outside the range, such as 147 and -1,
// give white.
TEST_F(PaletteTest, StoredNumbersKeepTheirColours) {
    EXPECT_EQ(ToColor(CustomColorPaletteType{19}), (Color{1, 0.65f, 0}));
    EXPECT_EQ(ToColor(CustomColorPaletteType{72}), (Color{0.94f, 0.97f, 1}));
    EXPECT_EQ(ToColor(CustomColorPaletteType{146}), CustomColorPalette::YellowGreen);
    EXPECT_EQ(ToColor(CustomColorPaletteType{147}), Color::White);
    EXPECT_EQ(ToColor(CustomColorPaletteType{-1}), Color::White);
}

TEST_F(PaletteTest, AnOverrideGoesByExactNameAndTellsOnlyOfChanges) {
    int changes = 0;
    CustomColorPaletteOverride::OnChanged().Subscribe(canvas, [&] { ++changes; });
    // Clearing when nothing is set announces nothing, and neither does setting the same colour
    // again, so only the first Set counts. Names are case-sensitive: "success" leaves Success
    // unchanged.
    CustomColorPaletteOverride::ClearAll();
    CustomColorPaletteOverride::Clear("Success");
    CustomColorPaletteOverride::Set("success", Color::Black);
    CustomColorPaletteOverride::Set("success", Color::Black);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ToColor(CustomColorPaletteType::Success), CustomColorPalette::Success);

    CustomColorPaletteOverride::Set("Success", Color::Black);
    EXPECT_EQ(ToColor(CustomColorPaletteType::Success), Color::Black);
}

TEST_F(PaletteTest, AFollowerCopiesOnlyWhenTheBaseChanges) {
    const auto object = Spawn(R"({"components": {"Image": {}, "Text": {},
        "ColorInterlockingText": {"baseImage": ".", "targetText": "."}}})",
                              canvas);
    // A reference, so the later checks read whatever the follower has written since.
    Color& target = object->GetComponent<Text>()->color;
    // Gets any first copy over with. The black written next then survives a frame, because the
    // base colour has not changed.
    Step();
    target = Color::Black;
    Step();
    EXPECT_EQ(target, Color::Black);

    // Components are limited to the range 0 to 1 on copying: 2 becomes 255, and 0.5 becomes 128.
    object->GetComponent<Image>()->color = {2, 0.5f, 0};
    Step();
    EXPECT_EQ(target, Color::FromBytes(255, 128, 0));
}

}  // namespace
}  // namespace orvale
