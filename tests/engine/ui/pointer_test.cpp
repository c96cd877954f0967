/*
 * Checks which objects the pointer reaches, in which order they hear of it, and what a ray through
 * a screen point meets. A listener on a button notes each event as a word, so one string holds the
 * whole order; NamesAt gives the hits from front to back. The pointer keeps its place between
 * frames, so objects that appear, vanish or move under it can be tested without moving it.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/inspection.h"
#include "engine/ui/pointer/raycast.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

class Listener : public Component, public PointerHandler {
public:
    std::string heard;

private:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

class UiPointer : public UiTest {
protected:
    // The picture is on a child and the listener on its parent, so an event that is heard has
    // climbed from Face to Button. No frame is run here; the caller does that.
    Ref<Listener> AddButton(Ref<SceneObject> parent) {
        const auto button =
            Spawn(R"({"name": "Button", "components": {"RectTransform": {"size": [200, 100]}}, "children": [
            {"name": "Face", "components": {"Image": {}}}, {"components": {"Text": {"text": "<b>Go</b>"}}}]})",
                  parent);
        return button->AddComponent<Listener>();
    }

    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : RaycastUi(point)) names.push_back(hit->name);
        return names;
    }

    const Vector2 middle{960, 540};
};

TEST_F(UiPointer, ATapWithinOneFrameGivesUpBeforeExit) {
    const auto button = AddButton(canvas);
    Input& input = Input::Instance();
    // Posted directly, without a frame in between, so that press, release and departure wait in
    // the queue together.
    input.Post(PointerMoved{middle});
    input.Post(ButtonChanged{PointerButton::Left, true});
    input.Post(ButtonChanged{PointerButton::Left, false});
    input.Post(PointerLeft{});
    Step(4);
    EXPECT_EQ(button->heard, "enter down up click exit ");
}

TEST_F(UiPointer, APressThatSlidesOffOrLosesItsObjectIsNoClick) {
    const auto button = AddButton(canvas);
    Press(middle);
    Send(PointerMoved{{0, 0}});
    Release();
    // The pressed object still hears the release, but away from it there is no click.
    EXPECT_EQ(button->heard, "enter down exit up ");

    Press(middle);
    button->Owner()->Destroy();
    Step();
    Release();
    const auto successor = AddButton(canvas);
    Step();
    // The new button lies where the old one was, under a resting pointer: it hears an enter and
    // nothing of the earlier press.
    EXPECT_EQ(successor->heard, "enter ");
}

TEST_F(UiPointer, DraggingAListTakesThePressFromItsButton) {
    const auto view = Show(R"({"components": {"RectTransform": {"size": [400, 400]}, "Mask": {}, "Image": {},
                               "ScrollView": {"content": "Content", "inertia": false}}, "children": [
        {"name": "Content", "components": {"RectTransform": {"anchor": "stretch-top", "size": [0, 600]}}}]})")
                          ->GetComponent<ScrollView>();
    const auto button = AddButton(view->Content());
    const Vector2 start = RectOf("Button").Center();
    Press(start);
    Send(PointerMoved{start + Vector2(30, 50)});
    Release();
    // The pointer is still over the button, yet the view's drag takes the press away: exit and up,
    // no click.
    EXPECT_EQ(button->heard, "enter down exit up ");
    EXPECT_EQ(RectOf("Button").Center(), start + Vector2(0, 50));
    // 600 of content in 400 of view leave 200 to scroll; 50 of them gone gives 1 - 50 / 200.
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 0.75f);

    Send(WheelTurned{{0, -9}});
    EXPECT_EQ(view->VerticalPosition(), 0);
    AreaOf("Content")->SetSizeDelta({0, 100});
    Step();
    // Content shorter than the view rests at its top edge, 540 + 200.
    EXPECT_EQ(RectOf("Content").Max().y, 740);
}

TEST_F(UiPointer, RaysRespectOrderMasksGroupsAndRotation) {
    Spawn(R"({"name": "Above", "components": {"Canvas": {"sortingOrder": 1}}, "children": [
        {"name": "Bar", "rotation": [0, 0, 45], "components": {"RectTransform": {"size": [400, 20]}, "Image": {}}}]})");
    const auto panel = Show(R"({"name": "Panel", "components": {"RectTransform": {"size": [100, 100]}, "Mask": {},
                                "CanvasGroup": {"alpha": 0}, "Image": {}}, "children": [
        {"name": "Wide", "components": {"RectTransform": {"size": [900, 50]}, "Image": {}}}]})");
    // The higher canvas comes first, then child before parent. Alpha 0 hides the panel but does
    // not stop rays.
    EXPECT_THAT(NamesAt(middle), ElementsAre("Bar", "Wide", "Panel"));
    EXPECT_THAT(NamesAt(middle + Vector2(100, 100)), ElementsAre("Bar"));
    // Wide reaches 450 from the middle, but the mask cuts it off at 50; the slanted bar is some 70
    // away.
    EXPECT_THAT(NamesAt(middle + Vector2(100, 0)), ElementsAre());

    panel->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_THAT(NamesAt(middle), ElementsAre("Bar"));
}

TEST_F(UiPointer, ACameraCanvasLiesUnderTheOverlayForEyeAndPointerAlike) {
    const auto camera = Spawn(R"({"position": [300, 0, -10], "components": {"Camera": {}}, "children": [
        {"name": "Hud", "components": {"Canvas": {"camera": "..", "sortingOrder": 9}, "Image": {"color": "#FF0000"}}}]})");
    Show(R"({"name": "Popup", "components": {"RectTransform": {"size": [400, 400]}, "Image": {"color": "#0000FF"}}})");
    const Picture picture = TestScreen().Capture({480, 270});
    EXPECT_TRUE(IsNear(picture.At(240, 135), {0, 0, 1}));
    EXPECT_TRUE(IsNear(picture.At(0, 0), {1, 0, 0}));
    EXPECT_THAT(NamesAt(middle), ElementsAre("Popup", "Hud"));

    camera->GetComponent<Camera>()->SetEnabled(false);
    EXPECT_THAT(NamesAt(middle), ElementsAre("Popup"));
}

TEST_F(UiPointer, InspectionFindsWhatAPlayerCouldReach) {
    AddButton(canvas);
    const auto cover = Show(R"({"components": {"RectTransform": {"size": [150, 300]}, "Image": {}}, "children": [
        {"components": {"Text": {"text": "Much too wide for this", "wrap": false}}},
        {"components": {"Text": {"text": "Faded"}, "CanvasGroup": {"alpha": 0}}}]})");
    const UiInspection seen = InspectUi();
    // Go and the wide text count, even with Go under the cover; the faded one does not.
    ASSERT_EQ(seen.texts.size(), 2);
    EXPECT_FALSE(seen.texts[0].overflows);
    EXPECT_TRUE(seen.texts[1].overflows);
    ASSERT_EQ(seen.controls.size(), 1);
    EXPECT_EQ(seen.controls[0].text, "Go");
    // The cover leaves 25 units of the button free on either side, and the reported point must lie
    // there.
    EXPECT_THAT(NamesAt(seen.controls[0].point), ElementsAre("Face"));

    RectTransform::Of(cover)->SetSize({300, 300});
    EXPECT_TRUE(InspectUi().controls.empty());
}

TEST_F(UiPointer, ALinkIsFoundUnderItsOwnCharactersOnly) {
    const auto text = Show(R"({"components": {"Text": {"text": "あ<link=\"here\">い</link>"}}})")->GetComponent<Text>();
    // The two characters meet at the middle, so 10 to the right is い and 10 to the left is あ.
    EXPECT_EQ(text->LinkAt(middle + Vector2(10, 0)), "here");
    EXPECT_EQ(text->LinkAt(middle - Vector2(10, 0)), std::nullopt);
}

}  // namespace
}  // namespace orvale
