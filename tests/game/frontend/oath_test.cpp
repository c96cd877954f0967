/*
 * Walks through the oath scene, its warning and farewell popups, and the popups that register or
 * rename a user. Screens are worked by pressing buttons and typing, and the results are read from
 * the screen, the quit request and the save file. Tests that need only a popup open it on the
 * empty desk, while those about consent boot the real scene.
 */
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/ui/controls/input_field.h"
#include "framework/core/save/save_file.h"
#include "tests/game/frontend/screen_test.h"

namespace orvale {
namespace {

class OathTest : public ScreenTest {
protected:
    // Looks at the enabled state as well, which CanPress leaves out.
    static bool IsEnabled(std::string_view name) {
        return std::ranges::any_of(InspectUi().controls,
                                   [&](const auto& control) { return control.name == name && control.isEnabled; });
    }

    // Call this right after the button that declines. The farewell is up after one second with no
    // quit requested yet, and the request must come within the next half second.
    void ExpectFarewellAndQuit() {
        RunFor(1);
        EXPECT_TRUE(IsOpen("WrittenOathEndGamePopup"));
        EXPECT_FALSE(Application::Instance().IsQuitRequested());
        RunFor(0.5f);
        EXPECT_TRUE(Application::Instance().IsQuitRequested());
        EXPECT_FALSE(SaveFile::Instance().HasKey("WrittenOath"));
    }
};

TEST_F(OathTest, CanBeHandedInOnlyWhileTickedAndDecliningQuitsWithoutConsent) {
    Boot("WrittenOathScene");
    // Each press toggles the tick, so the first pass enables Play and the second disables it
    // again.
    for (const bool isTicked : {true, false}) {
        PressButton("Agree");
        RunFor(0.2f);
        EXPECT_EQ(IsEnabled("Play"), isTicked);
    }
    ExpectLegibleInEveryLanguage();
    PressButton("Decline");
    ExpectFarewellAndQuit();
}

TEST_F(OathTest, QuittingFromTheWarningLeavesNoConsent) {
    Boot("WrittenOathScene");
    for (const char* button : {"Agree", "Play"}) PressButton(button);
    RunFor(0.5f);
    PressButton("Cancel");
    ExpectFarewellAndQuit();
}

TEST_F(OathTest, TheTimedWarningCountsDownToZeroAndClosesItself) {
    BootDesk();
    Open("WrittenOathWarningPopupVariant2");
    // Matches 04:400 to 04:499, since the last digits depend on the frame in which the popup
    // appeared.
    EXPECT_TRUE(Shows("04:4"));
    EXPECT_TRUE(InspectUi().controls.empty());
    EXPECT_TRUE(RunUntil([] { return Shows("00:000"); }));
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen("WrittenOathWarningPopupVariant2"));
}

TEST_F(OathTest, ItsPopupsAreLegibleInEveryLanguage) {
    BootDesk();
    for (const std::string popup : {"WrittenOathWarningPopupVariant1", "WrittenOathWarningPopupVariant2",
                                    "WrittenOathEndGamePopup", "RegisterUserPopup", "RenameUserPopup"}) {
        Open(popup);
        ExpectLegibleInEveryLanguage();
        PopupManager::Instance()->HidePopup(popup);
        RunFor(0.5f);
    }
}

TEST_F(OathTest, ARegistrationThatNoServerAnswersSavesNothingAndCanBeTriedAgain) {
    BootDesk();
    Open("RegisterUserPopup");
    PressButton("NameField");
    Type("Akane");
    PressButton("Register");
    EXPECT_TRUE(RunUntil([] { return Shows("登録できません"); }));
    EXPECT_TRUE(IsEnabled("Register"));
    EXPECT_FALSE(SaveFile::Instance().HasKey("user_name"));
}

TEST_F(OathTest, RenamingFiltersCharactersAndRefusesBlankAndNgNamesForASecond) {
    SaveFile::Instance().SetString("user_name", "Akane");
    BootDesk();
    Open("RenameUserPopup");
    const auto field = FindComponent<InputField>();
    EXPECT_EQ(field->GetText(), "Akane");

    for (const char* refused : {"", "　", "fuck"}) {
        field->SetText(refused);
        PressButton("Confirm");
        EXPECT_TRUE(RunUntil([] { return Shows("この名前は使えません"); })) << refused;
        // The message has to vanish before the next name is tried, or the next pass could be
        // satisfied by the old one.
        RunFor(1.1f);
        EXPECT_FALSE(Shows("この名前は使えません"));
    }
    EXPECT_EQ(SaveFile::Instance().GetString("user_name"), "Akane");

    // Emptied first, because the refused name is still in the field.
    field->SetText("");
    PressButton("NameField");
    // The space, the angle brackets, the full-width Ｂ, the emoji and the Hangul letter are
    // dropped; a, 7, あ, ー, ｶ and 夜 remain.
    Type("a <Ｂ>7あ👻ーｶ夜한");
    PressButton("Confirm");
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen("RenameUserPopup"));
    EXPECT_EQ(SaveFile::Instance().GetString("user_name"), "a7あーｶ夜");
}

}  // namespace
}  // namespace orvale
