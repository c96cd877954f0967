/*
 * Checks the waiting popup, the video manager and the filter for forbidden names, each on the
 * shipped content. The popup tests share `ShowJoining`, which returns as soon as the popup counts
 * as open, before its message has been typed.
 */
#include "framework/core/state/game_manager.h"
#include "game/common/master_manager.h"
#include "game/widgets/popups/connecting_popup_controller.h"
#include "game/widgets/video/video_manager.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

class WaitingPopupTest : public ScreenTest {
protected:
    Ref<TextController> ShowJoining() {
        BootDesk();
        PopupManager::Instance()->ShowPopup(
            ConnectingPopupController::MouldName, "Wait", {},
            std::make_shared<ConnectingPopupReceptionData>(ConnectingPopupType::JoinRoom));
        EXPECT_TRUE(RunUntil([] { return IsOpen("Wait"); }));
        return PopupManager::Instance()->Stack().back()->popup->GetComponentInChildren<TextController>();
    }
};

TEST_F(WaitingPopupTest, TypesItsMessageAgainAndAgainOnceOpen) {
    const auto message = ShowJoining();
    EXPECT_FALSE(Shows("参加"));
    // Typing, at rest, typing again: the third state proves that the message repeats.
    for (const bool isTyping : {true, false, true})
        EXPECT_TRUE(RunUntil([&] { return message->IsAnimation() == isTyping; }));
    EXPECT_THAT(message->CurrentText(), testing::HasSubstr("参加"));
}

TEST_F(WaitingPopupTest, HiddenWhileOpeningItNeverStartsTyping) {
    const auto message = ShowJoining();
    PopupManager::Instance()->HidePopup("Wait");
    // Stops at whichever comes first, the text's destruction or its typing; the next check tells
    // which it was. A `Ref` turns false once its object is gone.
    EXPECT_TRUE(RunUntil([&] { return !message || message->IsAnimation(); }));
    EXPECT_FALSE(message);
    EXPECT_FALSE(GameManager::Instance().IsPause());
}

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, TheVideoManagerSeeksWithinTheFilmAndFinishesOnceThoughItLoops) {
    const auto video =
        Spawn(R"({"components": {"VideoPlayer": {"isLooping": true}, "VideoManager": {"videoPlayer": "."}}})")
            ->GetComponent<VideoManager>();
    // No film has been set yet: the call must still finish, with one line in the log.
    Await(video->PlayAsync());
    EXPECT_EQ(log.Count("クリップが設定されていません"), 1);

    video->Setup("Assets/Movie/Warning.mp4", {.audioOutputMode = VideoAudioOutputMode::None});
    ASSERT_TRUE(RunUntil([&] { return video->Duration() > 0; }));
    video->Play();
    EXPECT_FALSE(video->IsPlaying());

    int finishes = 0;
    Await(video->PlayAsync([&] { ++finishes; }));
    RunFor(2);
    // About two seconds have played, so five back would be negative and must stop at 0.
    video->SeekRelative(-5);
    EXPECT_EQ(video->CurrentTime(), 0);
    for (int pass = 0; pass < 2; ++pass) {
        // Far beyond the end, so each pass completes the film. The loop starts it again, yet the
        // callback runs only the first time.
        video->SeekRelative(1000);
        RunFor(0.5f);
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(video->IsPlaying());
}

TEST_F(WidgetsTest, TheShippedNgWordsCatchDisguisesAndSpareOrdinaryNames) {
    Await(MasterManager::Instance().LoadMasters());
    const NgWordListMaster& words = MasterManager::Instance().NgWordListMaster();
    for (const char* name : {"xFuuCkx", "b1tch", "シネ", "お前死ね", "殺す", "傻逼", "K0NT0L"}) {
        EXPECT_FALSE(words.IsValidName(name)) << name;
    }
    // Several of these contain letters that would be rude alone, so finding a word somewhere
    // inside a name must not be enough to refuse it.
    for (const char* name :
         {"Cassandra", "Yamashita", "Scunthorpe", "Dickens", "Nigel", "Hancock", "かすみ", "つばさ", "池田"}) {
        EXPECT_TRUE(words.IsValidName(name)) << name;
    }
}

}  // namespace
}  // namespace orvale
