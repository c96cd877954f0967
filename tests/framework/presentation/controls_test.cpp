/*
 * Plays real pointer input on buttons, check boxes, sliders, dropdowns, password labels and
 * snapping pages, and checks what they show, report and sound. The controls are spawned from JSON
 * onto the shared canvas, then moved on by stepping frames. Audio is set up first in the common
 * fixture, because some of the controls play a sound when used.
 */
#include "engine/ui/graphics/image.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/media/components.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/controls/check_box_button.h"
#include "framework/presentation/controls/dropdown_ex.h"
#include "framework/presentation/controls/password_mask_helper.h"
#include "framework/presentation/controls/slider_ex_func.h"
#include "framework/presentation/pages/page_snap_scroll.h"
#include "tests/framework/presentation/presentation_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;

class ControlsTest : public PresentationTest {
protected:
    ControlsTest() {
        RegisterMediaComponents();
        Await(AudioManager::Instance()->Setup());
    }

    /// Whether the sound starts within the next few frames.
    bool Hears(const std::string& key) {
        // The sound is loaded before the wait starts, so loading time cannot cause a false answer.
        // The frames last a millisecond each, so the check uses up at most ten milliseconds of
        // game time.
        const auto audio = AudioManager::Instance();
        const auto sound = Await(audio->GetAudioData(AudioKind::Se, AudioLoadType::Key, key));
        for (int frame = 0; frame < 10 && !audio->IsPlaying(sound); ++frame) Step(1, 0.001f);
        return audio->IsPlaying(sound);
    }
};

class ButtonTest : public ControlsTest {
protected:
    ButtonTest() {
        Step();
        ButtonExFunc::ObservePointerUpAddTo(button, [this] { ++releases; }, canvas);
    }

    std::string Colour() const { return button->GetComponent<Image>()->color.ToHex(); }

    // The four colours differ only in their last digit, so Colour() tells which state is shown.
    // Label follows the button's colour, and Mark is the check mark.
    Ref<ButtonEx> button = Spawn(R"({"components": {
        "RectTransform": {"size": [200, 100]}, "Image": {},
        "ButtonEx": {"isColor": true, "defaultColor": "#000001", "pointerEnterColor": "#000002", "pointerDownColor": "#000003",
                     "disabledColor": "#000004", "colorFollowerList": ["Label"], "pointerUpAudioData": {"accessKey": "CommonButton"}},
        "CheckBoxButton": {"button": ".", "checkImageObject": "Mark"}
    }, "children": [{"name": "Label", "components": {"Text": {}, "UIColorFollower": {}}}, {"name": "Mark"}]})",
                                 canvas)
                               ->GetComponent<ButtonEx>();
    int releases = 0;
};

TEST_F(ButtonTest, AnswersHoverPressAndRelease) {
    MoveTo(Middle);
    EXPECT_EQ(Colour(), "000002FF");
    Press(Middle);
    EXPECT_EQ(button->GetComponentInChildren<Text>()->color.ToHex(), "000003FF");
    EXPECT_EQ(releases, 0);
    Release();
    EXPECT_EQ(releases, 1);
    MoveTo(Corner);
    EXPECT_EQ(Colour(), "000001FF");
    EXPECT_TRUE(Hears("CommonButton"));
}

// The press began on the button, but a release elsewhere neither reports nor sounds, and the
// colour returns to the default.
TEST_F(ButtonTest, AReleaseOutsideDoesNothing) {
    Press(Middle);
    MoveTo(Corner);
    Release();
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(Colour(), "000001FF");
    EXPECT_FALSE(Hears("CommonButton"));
}

TEST_F(ButtonTest, PassesOneReleaseInATenthOfASecond) {
    // The releases fall at 0, 0.05 and 0.11 seconds. The second is dropped. The third passes
    // because the tenth of a second runs from the last release that passed: had the dropped one
    // restarted it, only one would be counted.
    for (const float pause : {0.05f, 0.06f, 0.f}) {
        button->OnPointerDown({});
        button->OnPointerUp({});
        Step(1, pause);
    }
    EXPECT_EQ(releases, 2);
}

TEST_F(ButtonTest, SwitchedOffByItsOwnHandlerItLooksAndActsSo) {
    const auto subscription = ButtonExFunc::ObservePointerUp(button, [&] { button->SetInteractable(false); });
    Click(Middle);
    EXPECT_EQ(Colour(), "000004FF");
    // Waits out the tenth of a second between releases, so that the second click can fail only
    // because the button is switched off.
    RunFor(0.2f);
    Click(Middle);
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonTest, ACheckBoxIsBoundOnceAndReportsEveryChange) {
    const auto box = button->GetComponent<CheckBoxButton>();
    std::vector<bool> reports;
    box->onClicked.Subscribe(canvas, [&](bool isChecked) { reports.push_back(isChecked); });
    // A mode the check box cannot use throws, and the failed call does not use up the one binding:
    // the next Setup still takes effect.
    EXPECT_THROW(box->Setup(ButtonMode::PointerEnter, true), std::out_of_range);
    box->Setup(ButtonMode::PointerUp, true);
    // Ignored, since the box is already bound. It neither unchecks the mark nor binds a second
    // event, which would report the click twice.
    box->Setup(ButtonMode::Click, false);
    EXPECT_TRUE(canvas->Find("Mark")->IsActiveSelf());

    Click(Middle);
    // Reported although the box is already unchecked by the click, so listeners must expect
    // repeated values.
    box->SetChecked(false);
    EXPECT_THAT(reports, ElementsAre(false, false));
    EXPECT_FALSE(canvas->Find("Mark")->IsActiveSelf());
}

TEST_F(ControlsTest, ASliderReportsWholeNumbersAndSoundsItsSteps) {
    const auto slider = Spawn(R"({"components": {"RectTransform": {"size": [1000, 100]}, "Image": {},
        "SliderEx": {"value": 0.125, "thresholdAudioData": {"accessKey": "CommonButton"}}}})",
                              canvas)
                            ->GetComponent<SliderEx>();
    std::vector<int> values;
    // The current value is reported without any change being made: 0.125 gives 12. Later 0.375
    // gives 38.
    SliderExFunc::ObserveValueChangedAddTo(slider, [&](int value) { values.push_back(value); }, canvas);
    Step();
    slider->SetValue(19, true);
    EXPECT_FALSE(Hears("CommonButton"));
    slider->SetValue(0.375f, false);
    EXPECT_TRUE(Hears("CommonButton"));

    Press(Middle);
    Step();
    EXPECT_EQ(slider->GetComponent<Image>()->tint.ToHex(), Color(1.35f, 1.35f, 1.35f).ToHex())
        << "a press neither moves the slider nor tints it as pressed";
    // The track is 1000 wide, so 200 to the right of its middle is 0.7. The drag follows the
    // pointer's position and is not added to the old value, which would give 58.
    MoveTo(Middle + Vector2(200, 0));
    Release();
    EXPECT_THAT(values, ElementsAre(12, 19, 38, 70));
}

TEST_F(ControlsTest, ADropdownTellsOfEachOpeningAndClosingOnce) {
    const auto dropdown = Spawn(R"({"components": {"DropdownEx": {"options": ["a", "b"], "list": "List"}}, "children": [
        {"name": "List", "active": false, "children": [{"components": {"Toggle": {}, "Text": {}}}]}]})",
                                canvas)
                              ->GetComponent<DropdownEx>();
    // The string keeps order and number together, so a repeated notice from a later frame would
    // show as a doubled bracket.
    std::string told;
    dropdown->onDropdownOpened = [&] { told += "("; };
    dropdown->onDropdownClosed = [&] { told += ")"; };
    dropdown->Open();
    Step(3);
    dropdown->Close();
    Step(3);
    EXPECT_EQ(told, "()");
}

TEST_F(ControlsTest, APasswordIsMaskedInItsOwnSize) {
    EXPECT_EQ(PasswordMaskHelper::MaskPartial("abcdef", U'●', 1, 2), "a●●●ef");
    EXPECT_EQ(PasswordMaskHelper::MaskPartial("abcdef", U'*', 3, 3), "abcdef");

    const auto label = Spawn(R"({"components": {"Text": {"size": 30}, "TextController": {}}})", canvas)
                           ->GetComponent<TextController>();
    const auto shown = [&] { return std::pair(label->TextElement()->PlainText(), label->TextElement()->FontSize()); };
    PasswordMaskHelper helper;
    // The password looks like a localization tag but must be shown literally. The size 50 applies
    // only while mask characters are shown. An empty or visible password goes back to the label's
    // own 30.
    helper.Apply(label, "<12>", false, U'*', 50);
    EXPECT_THAT(shown(), testing::Pair("****", 50));
    helper.Apply(label, "", false, U'*', 50);
    EXPECT_THAT(shown(), testing::Pair("", 30));
    helper.Apply(label, "<12>", true, U'*', 50);
    EXPECT_THAT(shown(), testing::Pair("<12>", 30));
}

TEST_F(ControlsTest, ALongDragTurnsOnePageAndAShortOneSnapsBack) {
    const auto pages = Spawn(R"({"components": {"RectTransform": {"size": [1000, 500]}, "Image": {}, "Mask": {},
        "ScrollView": {"content": "Content", "horizontal": true, "vertical": false}, "PageSnapScroll": {"scrollRect": "."}
    }, "children": [{"name": "Content", "components": {"RectTransform": {"anchor": "left", "size": [3000, 500]}},
                     "children": [{}, {}, {}]}]})",
                             canvas)
                           ->GetComponent<PageSnapScroll>();
    Await(pages->Initialize(1));
    // Moves the pointer left in two stages, so that the drag is seen to begin before it reaches
    // its full length, then gives the snap a second to settle. UpdatePage must be called each
    // frame here, and it returns the page reached.
    const auto drag = [&](float distance) {
        Press(Middle);
        for (const float share : {0.2f, 1.f}) MoveTo(Middle - Vector2(distance * share, 0));
        Release();
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            pages->UpdatePage();
        }
        return pages->UpdatePage();
    };
    EXPECT_EQ(drag(100), 1);
    EXPECT_EQ(drag(400), 2);
    EXPECT_NEAR(pages->GetComponent<ScrollView>()->HorizontalPosition(), 1, 0.01f);
    // Page 2 is the last of the three, so a further long drag stays there.
    EXPECT_EQ(drag(400), 2);
    // The pages rest at 0, 0.5 and 1. 0.25 lies exactly between the first two, and the lower one
    // wins.
    EXPECT_EQ(pages->GetClosestPage(0.25f), 0);
}

}  // namespace
}  // namespace orvale
