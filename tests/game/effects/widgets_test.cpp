/*
 * Drives text effects, HUD widgets, video surfaces and notices through frames of game time and
 * checks what they leave on screen. The fixture loads the English texts and builds one canvas with
 * a label, which the text tests share; the other tests spawn their widget from inline JSON or show
 * a notice by its key. Each test then sets the widget going, advances time by stepping, running or
 * awaiting, and reads back text, poses or rectangles. Closed notices are counted in one number for
 * the whole test.
 */
#include "framework/presentation/localization/localization_manager.h"
#include "game/effects/drawing/ui_area_line_drawer.h"
#include "game/effects/hud/power_controller.h"
#include "game/effects/hud/select_arrow_controller.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_base.h"
#include "game/effects/text/text_controller_ex.h"
#include "game/effects/text/text_effect_intuitive.h"
#include "game/effects/video/video_canvas_render_manager.h"
#include "game/effects/video/video_quad_render_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

class EffectWidgetsTest : public GameTest {
protected:
    EffectWidgetsTest() {
        Await(LocalizationManager::Instance().SetupAsync(LanguageType::En));
        canvas = Spawn(R"({"components": {"Canvas": {}}})");
        text = Spawn(R"({"name": "Label", "components": {"Text": {}, "TextController": {}}})", canvas)
                   ->GetComponent<TextController>();
    }

    // The parent mould is spawned on the first call and kept, so that several notices share one
    // parent. The last one in child order is returned as the notice just shown, which holds as
    // long as new notices are appended after the older ones.
    Ref<SituationNoticeBase> ShowNotice(const std::string& key) {
        const auto data = std::make_shared<SituationNoticeReceptionData>();
        data->localizeId = 1002_text;
        data->onClosed = [this] { ++closings; };
        if (!notices) notices = Spawn(R"({"mould": "Assets/Mould/Kit/Notices.mould"})");
        NoticeManager::Instance()->ShowNotice(key, data);
        return notices->GetComponentsInChildren<SituationNoticeBase>().back();
    }

    Ref<SceneObject> canvas;
    Ref<SceneObject> notices;
    Ref<TextController> text;
    int closings = 0;
};

TEST_F(EffectWidgetsTest, TwoLinesBecomeColumnsWithVerticalBrackets) {
    text->SetText("「𠮷」<br>ー家（。");
    // The first line becomes the right-hand column. The 8 comes back as the gap between the
    // columns, and the 1 as the row by which the second line starts lower. Row one thus has a
    // blank of 32 on the left and ﹁ on the right, row two pairs ｜ with 𠮷, and the last two rows
    // hold what is left of the longer second line. Brackets and the long mark take their vertical
    // forms, while the other characters are wrapped in a rotation tag.
    TextControllerEx::ConvertToVertical2LinesText(text, 0, 8, 1);
    const std::string columns =
        "<space=32><space=8>﹁\n｜<space=8><rotate=0>𠮷</rotate>\n<rotate=0>家</rotate><space=8>﹂\n"
        "︵\n<rotate=0>。</rotate>\n";
    EXPECT_EQ(text->CurrentText(), columns);

    // The converted text no longer consists of two lines, so a second call has to log its
    // complaint once and leave the columns as they are.
    TextControllerEx::ConvertToVertical2LinesText(text, 0, 8, 1);
    EXPECT_EQ(text->CurrentText(), columns);
    EXPECT_EQ(log.Take("2行である必要があります"), 1);
}

TEST_F(EffectWidgetsTest, RattlingOutlastsItsTaskAndComesToRestWhenCancelled) {
    const CancellationSource stop;
    text->SetText("A");
    Await(TextControllerEx::PlayOnlyRattlingAsync(text, 0.2f, 0.3f, 3, 5, stop.Token()));
    // The awaited task has already ended here, so a letter that still moves shows that the
    // rattling runs on without it until the token is cancelled.
    ASSERT_TRUE(RunUntil([&] { return text->TextElement()->Pose(0).offset != Vector2(0); }));
    stop.Cancel();
    Step(2);
    EXPECT_EQ(text->TextElement()->Pose(0).offset, Vector2(0));
}

TEST_F(EffectWidgetsTest, BlocksAreLocalisedInTurnAndCancellingHidesTheBackground) {
    const CancellationSource stop;
    // Starts inactive, so that finding it active later shows that the effect switched it on.
    const auto background = RectTransform::Of(Spawn(R"({"active": false, "components": {"Image": {}}})", canvas));
    text->SetText("1002 - 1003");
    // The lengths 4, 3 and 4 cut the text into "1002", " - " and "1003", and the delays belong to
    // these blocks in turn. After one second the first two are out, with 1002 replaced by its text
    // "Cancel", while the third still waits on its 5000.
    auto task = TextControllerEx::PlayBlockTextWithBackgroundAsyncImproved(
        text, true, {4, 3, 4}, {0, 100, 5000}, background, Color::Black, {}, 0.1f, 1000, true, stop.Token());
    RunFor(1);
    EXPECT_TRUE(background->Owner()->IsActiveSelf());
    EXPECT_EQ(background->Size(), Vector2(1940, 1090));
    stop.Cancel();
    // A cancelled task must still finish normally, and the text and background are read only after
    // it has done so.
    Await(std::move(task));
    EXPECT_EQ(text->CurrentText(), "Cancel - ");
    EXPECT_FALSE(background->Owner()->IsActiveSelf());
}

TEST_F(EffectWidgetsTest, GlitchingLettersSettleWhenDeselected) {
    text->SetText("A");
    const auto effect = text->Owner()->AddComponent<TextEffectIntuitive>();
    effect->isActiveTextOnry = effect->isEnableEffect = true;
    const auto isMoved = [&] { return text->TextElement()->Pose(0).cornerOffsets[0] != Vector2(0); };
    // The two readings bracket the first glitch: the letter is still at rest after 1.9 seconds and
    // has moved by 2.2.
    RunFor(1.9f);
    EXPECT_FALSE(isMoved());
    RunFor(0.3f);
    EXPECT_TRUE(isMoved());
    effect->SetEnableEffect(false);
    Step();
    EXPECT_FALSE(isMoved());
}

TEST_F(EffectWidgetsTest, PowerCountsWhatIsUsedAndWarnsOfTheLastUnit) {
    const auto power = Spawn(R"({"components": {"Text": {}, "TextController": {"rawText": "%_count_%/%_max_count_%"},
        "PowerController": {"powerTextController": ".", "dangerColorTag": "FF0000"}}})",
                             canvas)
                           ->GetComponent<PowerController>();
    power->Setup(3);
    power->UsePower();
    EXPECT_EQ(power->GetComponent<Text>()->GetText(), "1/3");
    // Nine units are asked for while two are left, so only those two are used. The count then
    // stands at 3, and recovering one unit brings it to 2 of 3. With a single unit left, the
    // danger colour wraps the count but not the maximum.
    power->UsePower(9);
    EXPECT_FALSE(power->IsAnyPower());
    power->RecoverPower();
    EXPECT_EQ(power->GetComponent<Text>()->GetText(), "<color=#FF0000>2</color>/3");
}

TEST_F(EffectWidgetsTest, TheArrowFollowsOnlyItsAxisAndTheLatestTarget) {
    const auto arrow = Spawn(R"({"components": {"RectTransform": {"position": [40, 0]},
        "SelectArrowController": {"arrowRectTransform": ".", "duration": 1, "moveType": "Y"}}})",
                             canvas)
                           ->GetComponent<SelectArrowController>();
    arrow->SetPosition({500, 300, 0});
    Step(14);
    EXPECT_NEAR(arrow->Owner()->transform.position.y, 150, 1);
    // This call must also drop the move towards 300 that is still under way, or the arrow would
    // not rest at -100 a second later. On the locked axis it keeps its own 40 and adds the offset
    // 5, which gives 45 and not 505.
    arrow->SetPositionImmediate({500, -100, 0}, {5, 0, 0});
    RunFor(1);
    EXPECT_EQ(arrow->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(45, -100));
}

TEST_F(EffectWidgetsTest, ALineTakesOnlyFarEnoughPointsInsideItsArea) {
    WriteContent("Line.mould", R"({"components": {"Polyline": {}}})");
    const auto drawer = Spawn(R"({"components": {"RectTransform": {"size": [200, 200]},
        "UIAreaLineDrawer": {"drawArea": ".", "lineParent": ".", "lineMould": "Line.mould"}}})",
                              canvas)
                            ->GetComponent<UIAreaLineDrawer>();
    Press({960, 540});
    drawer->UpdateAsync(0).Forget();
    // The press at the centre of the screen becomes point (0, 0). 965 is only 5 away and too near,
    // 1500 lies 540 away while the area reaches 100 to each side, and 970 is 10 from the last kept
    // point and is taken as (10, 0).
    for (const float x : {965, 1500, 970}) {
        MoveTo({x, 540});
        drawer->UpdateAsync(0).Forget();
    }
    EXPECT_THAT(drawer->GetComponentInChildren<Polyline>()->points, testing::ElementsAre(Vector2(0), Vector2(10, 0)));
}

TEST_F(EffectWidgetsTest, ACanvasFilmShowsOnlyInTheCurrentGroup) {
    const auto films =
        Spawn(R"({"components": {"VideoCanvasRenderManager": {}}})", canvas)->GetComponent<VideoCanvasRenderManager>();
    Await(films->SetupAsync(2));
    // Set-up was asked for two groups, so a third one yields no film.
    EXPECT_FALSE(films->GetOrCreateVideoRender(3, "film"));
    const auto film = films->GetOrCreateVideoRender(2, "film", true, 640, 360);
    EXPECT_EQ(film->rawImage->Area()->Size(), Vector2(640, 360));
    EXPECT_FALSE(film->Surface()->IsActiveInHierarchy());
    films->SetVideoGroup(2);
    EXPECT_TRUE(film->Surface()->IsActiveInHierarchy());
    films->RemoveVideoRender(film);
    Step();
    EXPECT_FALSE(film->rawImage);
}

TEST_F(EffectWidgetsTest, AFilmQuadWithNoShaderToDrawItIsKeptWithoutAMaterial) {
    // All four candidate shaders are overwritten with unusable ones, which leaves the manager no
    // fallback to draw with.
    for (const char* shader : {"Orvale/VideoQuadRender/Unlit", "Unlit/Texture", "UI/Default", "Sprites/Default"}) {
        WriteContent(std::string("Assets/Shaders/") + shader + ".glsl", "#pragma blend Nowhere\n");
    }
    const auto films =
        Spawn(R"({"components": {"VideoQuadRenderManager": {}}})")->GetComponent<VideoQuadRenderManager>();
    Await(films->SetupAsync(1));
    const auto film = films->GetOrCreateVideoRender(1, "film");
    ASSERT_TRUE(film);
    EXPECT_EQ(log.Take("No suitable shader found. Using default material."), 1);
    EXPECT_FALSE(film->material);
    EXPECT_EQ(film->meshRenderer->material, nullptr);

    // These calls find the film by name and have to cope with its lack of a material; the flag
    // below shows that they still reached it.
    films->SetThermoFilterAlpha("film", 0.5f);
    films->SetThermoBrightness("film", 2);
    films->RefreshFilterAlpha();
    EXPECT_TRUE(film->isFilterVisible);
    EXPECT_FALSE(films->IsExistenceData(film));
}

TEST_F(EffectWidgetsTest, TheSlidingNoticeComesWhollyIntoViewAndLeaves) {
    const auto notice = ShowNotice("SituationNotice");
    RunFor(1);
    const Rect plate = RectTransform::Of(notice->Owner()->Find("Plate"))->ScreenRect();
    EXPECT_NEAR(plate.Max().x, 1920, 0.5f);
    EXPECT_GT(plate.height, 80);
    // The reference turns empty once the notice is gone, so nothing has to close it by hand here.
    ASSERT_TRUE(RunUntil([&] { return !notice; }));
    EXPECT_EQ(closings, 1);
}

TEST_F(EffectWidgetsTest, TheTypedNoticeKeepsRoomForItsMessageAndLeaves) {
    const auto notice = ShowNotice("SituationInGameNotice");
    const auto message = notice->GetComponentInChildren<Text>();
    EXPECT_FALSE(message->IsEnabled());
    RunFor(1);
    EXPECT_TRUE(message->IsEnabled());
    EXPECT_EQ(message->PlainText(), "Cancel");
    EXPECT_NEAR(message->Area()->Size().x, 768, 1);
    EXPECT_NEAR(message->Area()->Size().y, 48, 1);
    ASSERT_TRUE(RunUntil([&] { return !notice; }));
    EXPECT_EQ(closings, 1);
}

TEST_F(EffectWidgetsTest, NoticesShownTogetherStandBelowEachOtherAndAFreedRowIsUsedAgain) {
    const auto plate = [](const Ref<SituationNoticeBase>& notice) {
        return RectTransform::Of(notice->Owner()->Find("Plate"))->ScreenRect();
    };
    for (const std::string key : {"SituationNotice", "SituationInGameNotice"}) {
        SCOPED_TRACE(key);
        const auto first = ShowNotice(key);
        Step();
        const auto second = ShowNotice(key);
        RunFor(1);
        // Kept as a number because the first notice no longer exists when its row is compared with
        // the third.
        const float firstTop = plate(first).Max().y;
        EXPECT_NEAR(plate(first).Min().y - plate(second).Max().y, 16, 0.5f);

        first->CloseNotice();
        ASSERT_TRUE(RunUntil([&] { return !first; }));
        // The second notice still holds its row, so the third must take the freed one above it and
        // the fourth must go below.
        const auto third = ShowNotice(key);
        const auto fourth = ShowNotice(key);
        RunFor(0.6f);
        EXPECT_NEAR(plate(third).Max().y, firstTop, 0.5f);
        EXPECT_NEAR(plate(second).Min().y - plate(fourth).Max().y, 16, 0.5f);
        // Both must be gone before the next kind of notice is shown, or they could still occupy
        // rows.
        ASSERT_TRUE(RunUntil([&] { return !third && !fourth; }));
    }
}

TEST_F(EffectWidgetsTest, ANoticeClosedBeforeItSlidesNeverComesIntoView) {
    const auto notice = ShowNotice("SituationNotice");
    notice->CloseNotice();
    RunFor(0.2f);
    EXPECT_NEAR(RectTransform::Of(notice->Owner())->AnchoredPosition().x, 0, 0.5f);
}

TEST_F(EffectWidgetsTest, ANoticeClosedWhileItOpensNeverStartsTyping) {
    const auto notice = ShowNotice("SituationInGameNotice");
    const auto message = notice->GetComponentInChildren<Text>();
    Step();
    notice->CloseNotice();
    // The wait ends on either outcome, the message being destroyed or being switched on. The check
    // that follows tells them apart, because a message that had begun to type would still exist.
    ASSERT_TRUE(RunUntil([&] { return !message || message->IsEnabled(); }));
    EXPECT_FALSE(message);
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace orvale
