/*
 * Exercises one label at a time, from its raw text to what the `Text` component shows. Texts come
 * from the tables of the base fixture, with Ja as the language until a test changes it. The tests
 * cover following the language, replacing keys, literal text, update events, animations and links.
 * Animations are tasks that advance only as the test runs time, so poses can be read between two
 * steps.
 */
#include "framework/presentation/text/text_controller.h"

#include "engine/system/url_opener.h"
#include "tests/framework/presentation/presentation_test.h"

namespace orvale {
namespace {

class TextControllerTest : public PresentationTest {
protected:
    // The members below are initialized before this body runs, so the label already exists when
    // the texts are loaded and must still end up showing them.
    TextControllerTest() { Await(Localization().SetupAsync()); }

    Ref<SceneObject> object = Spawn(R"({"components": {"Text": {}, "TextController": {"rawText": "<1>"}}})", canvas);
    Ref<TextController> label = object->GetComponent<TextController>();
    Ref<Text> text = object->GetComponent<Text>();
};

TEST_F(TextControllerTest, ALabelFromDataFollowsTheLanguageAndItsFont) {
    EXPECT_EQ(text->GetText(), "夜");
    Localization().SetLanguage(LanguageType::ZhHans);
    EXPECT_EQ(text->GetText(), "夜晚");
    EXPECT_EQ(text->GetFont()->language, "zh-Hans");

    label->SetLocalized(false);
    Localization().SetLanguage(LanguageType::En);
    // The label no longer follows the language, so it keeps the ZhHans text until `ForceUpdate`
    // resolves it again.
    EXPECT_EQ(text->GetText(), "夜晚");
    label->ForceUpdate();
    EXPECT_EQ(text->GetText(), "Night");
}

TEST_F(TextControllerTest, NoOrderOfSetupsLeavesASubscriptionBehind) {
    const auto subscribers = [] {
        return Localization().OnLanguageChanged.SubscriberCount() + Localization().OnFontChanged.SubscriberCount();
    };
    label->Setup(true);
    label->Setup(true);
    // One subscription for each of the two events; the repeated `Setup(true)` adds none.
    EXPECT_EQ(subscribers(), 2);
    label->Setup(false);
    EXPECT_EQ(subscribers(), 0);

    label->Setup(true);
    object->Destroy();
    // The count is read only after a step has followed the destruction.
    Step();
    EXPECT_EQ(subscribers(), 0);
}

TEST_F(TextControllerTest, ReplacesKeysInOrderInsideTheResolvedText) {
    Localization().SetLanguage(LanguageType::En);
    label->SetText(2_text);
    label->SetReplacement("%_name_%", "<1> (%_count_%)");
    label->SetReplacement("%_count_%", "3");
    // The name goes in first and brings `<1>` and another `%_count_%` with it. The reference
    // resolves to "Night" and the later key fills both places, giving "Night (3) saw 3".
    EXPECT_EQ(label->CurrentText(), "Night (3) saw 3");

    label->SetReplacement("%_name_%", "");
    EXPECT_EQ(label->CurrentText(), " saw 3");
    EXPECT_THROW(label->SetReplacement("%_name_%", "<999999>"), std::out_of_range);
}

TEST_F(TextControllerTest, ATextFromOutsideIsShownExactly) {
    Localization().SetLanguage(LanguageType::En);
    for (const std::string name : {"<999999>", "<size=900><b>x", "%_count_%", "<lt>"}) {
        // Sets the template anew on each pass, since the literal text at the end of the previous
        // pass has replaced it.
        label->SetText(2_text);
        label->SetLiteralReplacement("%_name_%", name);
        label->SetReplacement("%_count_%", "<b>3</b>");
        // The name survives even when it looks like a reference, a tag or the key that is replaced
        // next, whereas the `<b>` of the ordinary replacement acts as markup and is missing from
        // the plain text.
        EXPECT_EQ(text->PlainText(), name + " saw 3");

        label->SetLiteralText(name);
        EXPECT_EQ(text->PlainText(), name);
    }
}

TEST_F(TextControllerTest, AnEmptyTextClearsWithoutAnEvent) {
    std::vector<std::string> updates;
    label->OnTextUpdated.Subscribe(object, [&](const std::string& shown) { updates.push_back(shown); });
    label->SetText({{1_text, ""}, {3_text, "!"}});
    label->AppendText("");
    label->SetText("");
    // The first pair gives "夜" and the second only "!", because text 3 is empty in Ja. Both arrive
    // as one event; the empty append and the clearing raise none.
    EXPECT_THAT(updates, testing::ElementsAre("夜!"));
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(TextControllerTest, TheTypewriterRevealsInOrderAndAdmitsNoSecondAnimation) {
    label->SetText("a bc");
    const Task<> typing = label->PlayTypewriterAsync(0.5f);
    // The refused animation returns a task that is already done, and the typewriter carries on
    // undisturbed.
    EXPECT_TRUE(label->PlayBounceInAsync(0.1f).IsDone());
    EXPECT_EQ(log.Count("他のアニメーション中です"), 1);

    RunFor(0.9f);
    // Poses are counted by character, space included: in "a bc", 0 is the a, 2 the b and 3 the c.
    EXPECT_EQ(text->Pose(0).alpha, 1);
    EXPECT_EQ(text->Pose(2).alpha, 0);
    EXPECT_FALSE(typing.IsDone());

    RunFor(1.2f);
    EXPECT_TRUE(typing.IsDone());
    EXPECT_EQ(text->Pose(3).alpha, 1);
    EXPECT_FALSE(label->IsAnimation());
}

TEST_F(TextControllerTest, AnErasedTextShowsWhenItIsSetAgain) {
    Await(label->PlayRevealAndEraseAsync(0.1f, 0.2f));
    Step();
    // The erased state lasts beyond the end of the animation, so `SetText` has to bring the
    // characters back.
    EXPECT_EQ(text->Pose(0).alpha, 0);
    label->SetText(1_text);
    EXPECT_EQ(text->Pose(0).alpha, 1);
}

TEST_F(TextControllerTest, ACancelledAnimationMakesWayAtOnceAndLeavesTheNextAlone) {
    label->SetText("abc");
    const CancellationSource cancel;
    const Task<> first = label->PlayTypewriterInputAsync(1, cancel.Token());
    RunFor(1.5f);
    cancel.Cancel();
    // With one second per character, two have been typed after 1.5 seconds, and cancelling neither
    // completes nor clears them.
    EXPECT_EQ(text->GetText(), "ab");

    const Task<> second = label->PlayWaveInAsync(1, 10);
    Step(2);
    EXPECT_THROW(first.Result(), TaskCancelled);
    // The cancelled task must not clear the animation state that now belongs to the second one.
    EXPECT_TRUE(label->IsAnimation());
    EXPECT_GT(text->Pose(0).offset.y, 0);

    object->Destroy();
    // The wave would go on for long, but its task has to end with the object, or this await would
    // not return.
    Await(second);
}

TEST_F(TextControllerTest, OnlyAClickedWebLinkIsOpened) {
    const auto linked = Spawn(R"({"components": {"Text": {"raycastTarget": true, "size": 200}, "TextController": {},
                                                 "TextLinkOpener": {"textController": ".", "dragThreshold": 3}}})",
                              canvas)
                            ->GetComponent<TextController>();
    linked->SetText("<link=\"file:///etc\">WWW</link>");
    Click(Middle);
    EXPECT_EQ(log.Count("リンクID(0)のURLに"), 1);

    linked->SetText("<link=\"“https://example.org”\">WWW</link>");
    Press(Middle);
    MoveTo(Middle + Vector2(5, 0));
    Release();
    // Covers both attempts so far: the `file:` link was refused with a log line, and the press
    // moved by 5, beyond the threshold of 3, so it counts as a drag.
    EXPECT_THAT(UrlOpener::Instance().Opened(), testing::IsEmpty());

    Click(Middle);
    // The full-width quotes around the address are dropped before it is opened, which is logged
    // once.
    EXPECT_THAT(UrlOpener::Instance().Opened(), testing::ElementsAre("https://example.org"));
    EXPECT_EQ(log.Count("全角引用符"), 1);
}

}  // namespace
}  // namespace orvale
