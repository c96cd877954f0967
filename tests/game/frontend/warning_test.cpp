#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/media/audio/audio_manager.h"
#include "game/frontend/warning/pre_start_warning_clock.h"
#include "game/frontend/warning/pre_start_warning_controller.h"
#include "game/frontend/warning/pre_start_warning_movie_controller.h"
#include "game/widgets/scene_setup.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

constexpr const char* FirstLine = "Nobody lives in the house";
constexpr const char* SecondLine = "Things change";
constexpr const char* LastLine = "They can see you";
constexpr const char* Closing = "Have a quiet night";

/// Plays a presentation of the shipped scene in its entry's place, with a download that ends when the test says so.
class WarningTest : public ScreenTest {
protected:
    using Edits = std::vector<std::pair<std::string, std::string>>;

    template <class Presentation>
    void Play(LanguageType language, Edits edits = {}) {
        const std::string address = "Assets/Scenes/PreStartWarningScene.tableau";
        std::string scene = FileSystem().Read(Application::ShareFolder() / "content" / address);
        edits.emplace_back(R"("controllerType")", R"("enabled": false, "controllerType")");
        for (const auto& [from, to] : edits) scene.replace(scene.find(from), from.size(), to);
        WriteContent(address, scene);

        Boot("PreStartWarningScene");
        Await(SceneSetup::SetupManagersAsync());
        LocalizationManager::Instance().SetLanguage(language);
        TimeManager::Instance().Setup();
        Await(TimeManager::Instance().PreparationAsync(PreStartWarningClock::Key, 0, 0));
        TimeManager::Instance().Start(PreStartWarningClock::Key);
        Transition::Instance()->SetFadeValue(0);

        const auto presentation = FindComponent<Presentation>();
        const Ref<SceneObject> screen = presentation->Owner()->Parent();
        FindChildByName(screen, "Lock")->SetActive(false);
        FindChildByName(screen, presentation->Owner()->name == "Movie" ? "Sequence" : "Movie")->SetActive(false);
        download = FindComponent<DownloadController>();
        Await(presentation->SetupAsync(download, 0));
        playback = presentation->PlayAsync({});
    }

    void FinishDownload() { Await(download->DownloadAsync()); }

    void ExpectInTurn(std::initializer_list<const char*> texts) {
        for (const char* text : texts) ASSERT_TRUE(RunUntil([&] { return Shows(text); })) << text;
    }

    static std::string Music() {
        const auto music = AudioManager::Instance()->GetCurrentBgm();
        return music ? music->accessKey : "";
    }

    Ref<DownloadController> download;
    Task<> playback;
};

template <class Presentation>
class PresentationTest : public WarningTest {};

using Presentations = testing::Types<PreStartWarningController, PreStartWarningMovieController>;
TYPED_TEST_SUITE(PresentationTest, Presentations);

TYPED_TEST(PresentationTest, RepeatsDuringTheDownloadAndFinishesItsPassAfterwards) {
    this->template Play<TypeParam>(LanguageType::En);
    this->ExpectInTurn({FirstLine, SecondLine, LastLine, FirstLine});
    this->FinishDownload();
    this->ExpectInTurn({SecondLine, LastLine, Closing});
    EXPECT_FALSE(this->Shows(LastLine));
    this->Await(this->playback);
    EXPECT_EQ(this->Music(), "");
}

TYPED_TEST(PresentationTest, OffersASkipForThreeSecondsAndOnlyAfterTheDownload) {
    this->template Play<TypeParam>(LanguageType::En);
    this->PressButton("SkipArea");
    EXPECT_FALSE(this->CanPress("Skip"));

    this->FinishDownload();
    this->RunFor(0.2f);
    this->PressButton("SkipArea");
    this->RunFor(2.8f);
    EXPECT_TRUE(this->CanPress("Skip"));
    this->RunFor(0.4f);
    EXPECT_FALSE(this->CanPress("Skip"));

    this->PressButton("SkipArea");
    this->PressButton("Skip");
    this->RunFor(0.6f);
    EXPECT_TRUE(this->Shows(Closing));
    this->RunFor(2);
    EXPECT_TRUE(this->playback.IsDone());
}

TYPED_TEST(PresentationTest, HasNoSubtitlesInJapanese) {
    this->template Play<TypeParam>(LanguageType::Ja);
    this->RunFor(2);
    EXPECT_TRUE(FindComponent<AutoTranslationController>()->IsComplete());
    const auto lines = std::ranges::count(InspectUi().texts, LocalizationManager::Instance().GetText(25002_text),
                                          &UiInspection::ShownText::text);
    EXPECT_EQ(lines, (std::same_as<TypeParam, PreStartWarningController> ? 1 : 0)) << "only the page's own line";
}

TEST_F(WarningTest, EmptySlotsArePassedOverAndAForcedElementEndsASkip) {
    Play<PreStartWarningController>(LanguageType::En,
                                    {{R"(["Music", "House", "Corridor", "Risen"])",
                                      R"([null, "Music", null, "House", "Corridor", "Close", "Risen"])"},
                                     {R"(["Silence", "Close"])", "[null]"}});
    FinishDownload();
    ExpectInTurn({FirstLine});
    PressButton("SkipArea");
    PressButton("Skip");
    RunFor(0.6f);
    EXPECT_TRUE(Shows(Closing));
    EXPECT_FALSE(CanPress("SkipArea") || CanPress("Skip"));
    ExpectInTurn({LastLine});
    Await(playback);
}

TEST_F(WarningTest, MusicKeepsToItsDelayAndSurvivalTimeInEveryPass) {
    Play<PreStartWarningController>(
        LanguageType::Ja,
        {{R"("WarningMusic"})", R"("WarningMusic", "millisecond": 1000}, "survivalMillisecond": 2000)"}});
    for (int pass = 0; pass < 2; ++pass) {
        ExpectInTurn({"これから映る"});
        EXPECT_NE(Music(), "WarningMusic");
        RunFor(1.5f);
        EXPECT_EQ(Music(), "WarningMusic");
        RunFor(3);
        EXPECT_EQ(Music(), "");
        ExpectInTurn({"向こうからも"});
        EXPECT_EQ(Music(), "WarningSting");
    }
}

TEST_F(WarningTest, ARestartedSubtitleTrackPlaysAloneFromItsFirstLine) {
    Play<PreStartWarningMovieController>(LanguageType::En);
    ExpectInTurn({SecondLine});
    const auto track = FindComponent<AutoTranslationController>();
    track->Stop();
    track->PlayAsync().Forget();
    RunFor(1);
    EXPECT_TRUE(Shows(FirstLine));
    EXPECT_TRUE(FindChildByName(track->Owner(), "Panel")->IsActiveSelf());
    EXPECT_FALSE(track->IsComplete());
}

TEST_F(WarningTest, TheFilmPlaysAtTheMusicVolumeTimesTheMasterVolume) {
    Play<PreStartWarningMovieController>(LanguageType::Ja);
    EXPECT_FLOAT_EQ(FindComponent<VideoPlayer>()->audioSource->volume, 0.25f);
}

}  // namespace
}  // namespace orvale
