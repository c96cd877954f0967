/*
 * Compares the rectangles that anchors, transforms, rows, columns and grids give on a 1920 by 1080
 * screen, and counts the layout work done. A Rect holds its lower left corner and its size, with y
 * upwards, so things anchored at the top have a high y. Anchors act at once; changes to the
 * children of a layout normally take effect in the next frame, hence the Step before such checks.
 */
#include "engine/text/text_counters.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/layout_scheduler.h"
#include "engine/ui/size_fitter.h"
#include "tests/engine/ui/ui_test.h"

namespace orvale {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPlaceARectangleAtOnce) {
    // Corner anchors set the pivot too: at top-left, 1080 - 20 - 100 gives y 960. Four margins are
    // left, top, right and bottom, so the stretched one is 1920 - 1 - 3 wide and 1080 - 2 - 4
    // high.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"size": [200, 100]})", {860, 490, 200, 100}},
        {R"({"anchor": "top-left", "position": [10, -20], "size": [200, 100]})", {10, 960, 200, 100}},
        {R"({"anchor": "bottom-right", "margin": 30, "size": [200, 100]})", {1690, 30, 200, 100}},
        {R"({"anchor": "stretch", "margin": [1, 2, 3, 4]})", {1, 4, 1916, 1074}},
        {R"({"anchor": "stretch-top", "margin": [60, 10], "size": [0, 100]})", {60, 970, 1800, 100}},
        {R"({"anchor": [0.5, 0, 1, 0.5]})", {960, 0, 960, 540}},
        {R"({"anchor": "left", "pivot": "center", "size": [200, 100]})", {-100, 490, 200, 100}},
    };
    for (const auto& [fields, expected] : cases) {
        const auto object = Spawn(R"({"components": {"RectTransform": )" + fields + "}}", canvas);
        EXPECT_EQ(RectTransform::Of(object)->ScreenRect(), expected) << fields;
    }
    EXPECT_THROW(Spawn(R"({"components": {"RectTransform": {"anchor": "up"}}})"), DataError);
}

TEST_F(UiLayout, TheTransformMovesScalesAndClonesWithTheRectangle) {
    const auto box =
        Show(R"({"name": "Box", "components": {"RectTransform": {"anchor": "bottom-left", "size": [20, 10]}}})");
    EXPECT_EQ(box->transform.position, Vector3(-960, -540, 0));

    // Position counts from the canvas centre, so zero is (960, 540) from the corner; doubling the
    // scale grows 20 by 10 to 40 by 20, away from the pivot.
    box->transform.position = {0, 0, 0};
    box->transform.scale = Vector3(2);
    const auto copy = box->Clone(canvas);
    Step();
    for (const auto& object : {box, copy}) {
        EXPECT_EQ(RectTransform::Of(object)->AnchoredPosition(), Vector2(960, 540));
        EXPECT_EQ(RectTransform::Of(object)->ScreenRect(), (Rect{960, 540, 40, 20}));
    }
}

TEST_F(UiLayout, ARowSharesItsSpareLength) {
    Show(R"({"components": {"RectTransform": {"anchor": "bottom-left", "size": [500, 100]},
                            "HorizontalLayout": {"padding": 10, "spacing": 20, "align": "left"}}, "children": [
        {"name": "Back", "components": {"LayoutElement": {"ignore": true}}},
        {"name": "Fixed", "components": {"RectTransform": {"size": [100, 40]}}},
        {"name": "Hidden", "active": false, "components": {"RectTransform": {"size": [100, 40]}}},
        {"name": "Grows", "components": {"LayoutElement": {"grow": 1}}},
        {"name": "Label", "components": {"Text": {"text": "あい", "size": 30}}}]})");
    EXPECT_EQ(RectOf("Back"), (Rect{0, 0, 500, 100}));
    EXPECT_EQ(RectOf("Fixed"), (Rect{10, 30, 100, 40}));
    // Padding leaves 480. Less Fixed 100, Label 60 and two gaps of 20, the growing child gets 280;
    // the ignored and the hidden child count for nothing.
    EXPECT_EQ(RectOf("Grows"), (Rect{130, 10, 280, 80}));
    EXPECT_EQ(RectOf("Label"), (Rect{430, 10, 60, 80}));

    canvas->Find("Hidden")->SetActive(true);
    Step();
    // Hidden now takes 100 and another gap: 280 - 120 = 160.
    EXPECT_EQ(RectOf("Grows"), (Rect{250, 10, 160, 80}));
}

TEST_F(UiLayout, AColumnFitsItsWrappedTextAndKeepsItsSizeOnceSwitchedOff) {
    const auto panel =
        Show(R"({"name": "Panel", "components": {"RectTransform": {"anchor": "top-left", "size": [100, 0]},
                                "VerticalLayout": {"padding": 10}, "SizeFitter": {"height": true}}, "children": [
        {"components": {"Text": {"text": "あ", "size": 20, "lineHeight": 1.5}}}]})");
    EXPECT_EQ(RectOf("Panel"), (Rect{0, 1030, 100, 50}));

    const auto text = panel->GetComponentInChildren<Text>();
    text->SetText("あいうえお");
    Step();
    // Inside the padding, 80 units hold four kana, so five make two lines: 2 * 30 + 20.
    EXPECT_EQ(RectOf("Panel").height, 80);

    text->SetText("あいうえおかきくけ");
    // Must come before the switching off: it lays out three lines at once, 3 * 30 + 20 = 110, and
    // the emptied text can no longer change that.
    AreaOf("Panel")->RebuildLayout();
    panel->GetComponent<VerticalLayout>()->SetEnabled(false);
    panel->GetComponent<SizeFitter>()->SetEnabled(false);
    text->SetText("");
    Step();
    EXPECT_EQ(RectOf("Panel").height, 110);
}

TEST_F(UiLayout, AGridWrapsItsCells) {
    const auto grid = Show(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "top-left", "size": [210, 0]},
        "GridLayout": {"cell": [100, 50], "spacing": [10, 5]}, "SizeFitter": {"height": true}}})");
    for (const char* name : {"A", "B", "C"}) RectTransform::Of(SceneObject::Create(name, grid));
    Step();
    EXPECT_EQ(RectOf("B"), (Rect{110, 1030, 100, 50}));
    // Two cells and a gap fill the 210, so C starts a new row at 1080 - 50 - 5 - 50.
    EXPECT_EQ(RectOf("C"), (Rect{0, 975, 100, 50}));
    EXPECT_EQ(RectOf("Grid").height, 105);
}

TEST_F(UiLayout, NeitherAnIdleFrameNorAFadeLaysOutOrShapes) {
    const auto text =
        Show(R"({"components": {"Text": {"text": "Still"}, "SizeFitter": {"width": true}}})")->GetComponent<Text>();
    const auto work = [&] {
        // Brings the text up to date first, so that work still pending is counted rather than
        // missed.
        text->Layout();
        return std::tuple(LayoutScheduler::Instance().Passes(), Service<TextCounters>().shapings,
                          Service<TextCounters>().layouts);
    };
    const auto before = work();
    text->SetText("Still");
    text->color.a = 0.5f;
    text->NoteFieldsChanged();
    Step(3);
    EXPECT_EQ(work(), before);

    const float width = text->Area()->Size().x;
    *static_cast<float*>(text->Locate(*FindField(text->ListedFields(), "size"))) *= 2;
    // The size was written straight through a pointer, past any setter, so the text has to be
    // told.
    text->NoteFieldsChanged();
    Step();
    EXPECT_FLOAT_EQ(text->Area()->Size().x, 2 * width);
}

}  // namespace
}  // namespace orvale
