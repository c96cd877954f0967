/*
 * Works the controls of a loaded gallery scene with pointer, key and text events and checks their
 * values, notifications and look. The fixture points the inherited `canvas` at the scene's own
 * canvas, so that lookups by path, rectangles and clicks address the gallery. Sending an event
 * also runs a frame, so a control has handled one event before the next arrives. Screen
 * coordinates have y upwards, with 0 at the bottom edge.
 */
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/system/clipboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/pointer/inspection.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

class UiGallery : public UiTest {
protected:
    UiGallery() {
        MountFixtures("engine/ui/gallery");
        Await(LoadScene("Assets/Scenes/Gallery.tableau"));
        canvas = FindComponent<Canvas>()->Owner();
        Step();
    }

    template <class T>
    Ref<T> Get(std::string_view path) {
        return canvas->Find(path)->GetComponent<T>();
    }

    // Holds the modifier around the key, one frame per change. Alt goes along when no modifier is
    // named, and the tests expect such keys to act as usual.
    void Strike(Key key, Key modifier = Key::Alt) {
        for (const KeyChanged change : {KeyChanged{modifier, true}, {key, true}, {key, false}, {modifier, false}}) {
            Send(change);
        }
    }
};

TEST_F(UiGallery, LooksAsItShouldInEveryScript) {
    for (const auto& text : InspectUi().texts) {
        EXPECT_EQ(text.missingGlyphs, "") << text.text;
        EXPECT_FALSE(text.overflows) << text.text;
    }
    const auto posed = Get<Text>("Posed");
    posed->Pose(0).offset = {0, 14};
    posed->Pose(1).scale = 1.6f;
    posed->Pose(2).alpha = 0.3f;
    posed->Pose(3).color = {1, 0, 0};
    posed->Pose(4).cornerOffsets = {{{0, 0}, {14, 0}, {14, 0}, {0, 0}}};
    Click("Field");
    Send(TextTyped{"Night "});
    // Composed text is still with the input method, so the picture shows it before it is
    // committed.
    Send(TextComposed{"やきん"});
    EXPECT_TRUE(LooksLike(TestScreen().Capture({1280, 720}), "ui_gallery"));
}

TEST_F(UiGallery, ASliderFollowsThePointerUnlessItsGroupForbids) {
    const auto slider = Get<Slider>("Slider");
    const Rect track = RectOf("Slider/Track");
    Press({track.x + track.width / 4, track.Center().y});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(RectOf("Slider/Fill").width, track.width / 4);
    // Far right and off the track: the drag goes on and the value stops at 1.
    Send(PointerMoved{{1919, 0}});
    Release();
    EXPECT_EQ(slider->Value(), 1);

    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Click("Slider");
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(UiGallery, AToggleGroupKeepsExactlyOneOn) {
    std::vector<std::string> events;
    for (const std::string name : {"Easy", "Hard"}) {
        // The name is captured by copy, as the loop variable is gone when events arrive;
        // "-+"[isOn] picks the minus for false.
        Get<Toggle>(name)->onValueChanged.Subscribe(canvas,
                                                    [&, name](bool isOn) { events.push_back(name + "-+"[isOn]); });
    }
    Click("Hard");
    Click("Hard");
    // The one switched off reports first; clicking the one already on leaves it on but reports it
    // again.
    EXPECT_THAT(events, ElementsAre("Easy-", "Hard+", "Hard+"));
    EXPECT_FALSE(canvas->Find("Easy/Mark")->IsActiveSelf());

    Get<Toggle>("Easy")->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Get<Toggle>("Hard")->IsOn());
    EXPECT_EQ(events.size(), 3);
}

TEST_F(UiGallery, AScrollbarDragsItsView) {
    const Vector2 handle = RectOf("Bar/Handle").Center();
    Press(handle);
    EXPECT_NEAR(Get<ScrollView>("List")->VerticalPosition(), 1, 1e-4);
    // Y 0 is the screen's bottom edge, past the bar, so content and handle must stop at their
    // lower ends.
    Send(PointerMoved{{handle.x, 0}});
    EXPECT_NEAR(RectOf("List/Content").y, RectOf("List").y, 0.01);
    EXPECT_NEAR(RectOf("Bar/Handle").y, RectOf("Bar").y, 0.01);
}

TEST_F(UiGallery, AFieldEditsComposesAndSubmits) {
    const auto field = Get<InputField>("Field");
    std::vector<std::string> submitted;
    field->onSubmit.Subscribe(canvas, [&](const std::string& text) { submitted.push_back(text); });
    Send(TextTyped{"unheard"});
    Click("Field");
    EXPECT_TRUE(Input::Instance().textInputArea);
    Send(TextTyped{"<b>x"});
    Strike(Key::Left);
    Send(TextComposed{"よる"});
    // While a composition is open the key belongs to the input method, so the committed "<b>x"
    // stays whole.
    Strike(Key::Backspace);
    EXPECT_EQ(field->Label()->PlainText(), "<b>よるx");
    EXPECT_EQ(field->GetText(), "<b>x");

    Send(TextComposed{""});
    Send(TextTyped{"夜勤"});
    // The commit went in before x, giving "<b>夜勤x"; this removes 勤.
    Strike(Key::Backspace);
    Strike(Key::Return);
    EXPECT_THAT(submitted, ElementsAre("<b>夜x"));
    EXPECT_FALSE(Input::Instance().textInputArea);
}

TEST_F(UiGallery, APasswordIsFilteredLimitedMaskedAndNeverCopied) {
    const auto field = Get<InputField>("Field");
    field->characterLimit = 4;
    field->filter = [](std::u32string_view, int, char32_t added) {
        // A zero drops the character. A line break lies below '9' and passes here, so the field
        // itself must drop it to arrive at "1234".
        return added == U'２' ? U'2' : added <= '9' ? added : 0;
    };
    field->SetPassword(true);
    field->Focus();
    Clipboard::Instance().SetText("1a２\n345");
    Strike(Key::V, Key::Control);
    EXPECT_EQ(field->GetText(), "1234");
    EXPECT_EQ(field->Label()->GetText(), "●●●●");

    Strike(Key::A, Key::Control);
    Strike(Key::C, Key::Control);
    EXPECT_EQ(Clipboard::Instance().Text(), "1a２\n345");
    // Replaces the selection, which shows that the refused copy did have something selected.
    Send(TextTyped{"9"});
    EXPECT_EQ(field->GetText(), "9");

    field->Owner()->Destroy();
    Step();
    EXPECT_FALSE(Input::Instance().textInputArea);
}

TEST_F(UiGallery, ALongLineScrollsToKeepTheCaretInTheField) {
    Click("Field");
    Send(TextTyped{std::string(80, 'w')});
    EXPECT_TRUE(RectOf("Field").Contains(RectOf("Caret").Center()));
    Strike(Key::Home);
    EXPECT_TRUE(RectOf("Field").Contains(RectOf("Caret").Center()));
}

TEST_F(UiGallery, ADropdownClosesOnAChoiceOrAClickBesideIt) {
    Click("Choice");
    // With the list open, a click elsewhere just closes it and does not reach the toggle.
    Click("Hard");
    EXPECT_FALSE(canvas->Find("Dropdown List"));
    EXPECT_FALSE(Get<Toggle>("Hard")->IsOn());

    Click("Choice");
    Press(RectTransform::Of(canvas->Find("Dropdown List")->Children().back())->ScreenRect().Center());
    Release();
    EXPECT_EQ(Get<Dropdown>("Choice")->Value(), 2);
    EXPECT_FALSE(canvas->Find("Dropdown List"));
}

}  // namespace
}  // namespace orvale
