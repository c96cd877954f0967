/*
 * Shows that leaving out the empty slices of a nine-sliced image saves blending without changing a
 * pixel. The picture is painted in code and written out with a sprite that uses it; the test then
 * captures the sprite as loaded and a copy that draws every slice, at four screen sizes.
 */
#include "engine/ui/graphics/image.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

/// Corner marks on a clear picture, as a viewfinder has: only the corners of its nine slices show anything.
std::string CornerMarks() {
    constexpr int Size = 48, Mark = 12;
    Picture marks = Picture::Filled({Size, Size}, Color::Clear);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const bool isInCorner = (x < Mark || x >= Size - Mark) && (y < Mark || y >= Size - Mark);
            // 48 - 12 = 36, so x % 36 < 3 holds for columns 0 to 2 and 36 to 38; the last column
            // and row close the outer edge.
            const bool isOnArm = x % (Size - Mark) < 3 || y % (Size - Mark) < 3 || x == Size - 1 || y == Size - 1;
            if (isInCorner && isOnArm) std::ranges::fill_n(&marks.pixels[(y * Size + x) * 4], 4, 255);
        }
    }
    return marks.ToPng();
}

class SlicedImage : public UiTest {
protected:
    SlicedImage() {
        WriteContent("Assets/Marks.png", CornerMarks());
        WriteContent("Assets/Marks.sprite", R"({"texture": "Assets/Marks.png", "border": [16, 16, 16, 16]})");
        image = Show(R"({"components": {"Image": {"sprite": "Assets/Marks.sprite", "color": "#DCE8DC99"}}})")
                    ->GetComponent<Image>();
    }

    TestScreen screen;
    Ref<Image> image;
};

TEST_F(SlicedImage, LeavesOutTheSlicesThatShowNothingAndLooksTheSame) {
    const Asset<Sprite> loaded = image->sprite;
    // A copy, so that the loaded sprite keeps its own values to compare with.
    auto everySlice = MakeAsset<Sprite>(*loaded);
    everySlice->clearAround.fill(-1);

    for (const Vector2Int& size : {Vector2Int{1920, 1080}, {1280, 720}, {640, 360}, {200, 113}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        image->sprite = loaded;
        const Picture leftOut = screen.Capture(size);
        // Read before the second capture, whose counts replace these.
        const double blendedLeftOut = screen.Stats().pixelsBlended;
        image->sprite = everySlice;
        const Picture whole = screen.Capture(size);
        EXPECT_EQ(Difference(leftOut, whole), 0);
        EXPECT_LE(blendedLeftOut, screen.Stats().pixelsBlended);
        // Full size, only the corners are drawn.
        if (size.x == 1920) EXPECT_NEAR(blendedLeftOut, 4 * 16 * 16, 1);
    }
}

}  // namespace
}  // namespace orvale
