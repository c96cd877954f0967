#include "engine/system/clipboard.h"
#include "engine/tasks/wait.h"
#include "framework/core/save/save_file.h"
#include "game/coop/lobby_ui/eos_lobby_room_ui_controller.h"
#include "game/coop/lobby_ui/multi_player_language_util.h"
#include "game/coop/lobby_ui/room_popups.h"
#include "tests/game/frontend/screen_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

class LobbyRoomTest : public ScreenTest {
protected:
    void HostRoomAs(const std::string& name) {
        server.SignIn(server.AddLocalClient());
        WriteContent("Assets/Scenes/ModeSelectScene.tableau",
                     R"({"objects": [{"components": {"Canvas": {}, "Text": {"text": "ModeSelect"}}}]})");
        WriteContent("Assets/Mould/UI/Popup/Room.mould", R"({"mould": "Assets/Mould/Kit/PopupShell.mould",
            "components": {"EosLobbyReconnectingPopupController": {}},
            "overrides": {"Window": {"children": [{"mould": "Assets/Mould/UI/Coop/LobbyRoom.mould"}]}}})");
        BootDesk();
        SaveFile::Instance().SetString("user_name", name);
        Await(EOSLobbyManager::Instance()->CreateLobby({.MaxPlayers = 2, .HasPassword = true, .Password = "4821"}));
        Open("Room");
        room = FindComponent<EosLobbyRoomUIController>();
    }

    void Initialize() {
        Await(room->InitializeAsync(0));
        RunFor(0.5f);
    }

    MemoryServer server;
    Ref<EosLobbyRoomUIController> room;
};

TEST_F(LobbyRoomTest, TheHostIsNamedLiterallyCopiesTheCodeAndStartsOnce) {
    HostRoomAs("<99999>");
    Initialize();
    const auto lobbies = EOSLobbyManager::Instance();
    EXPECT_EQ(lobbies->FindMember(lobbies->LocalUserId())->Attributes.at("LANGUAGE"), "Ja");
    EXPECT_TRUE(Shows("99999"));
    EXPECT_FALSE(Shows("4821") || CanPress("Kick") || CanPress("Ready"));
    ExpectLegibleInEveryLanguage();

    PressButton("Copy");
    EXPECT_EQ(Clipboard::Instance().Text(),
              "ID:" + lobbies->CurrentSnapshot()->Attributes.at(LobbyConstants::Attributes::RoomCode) + "\nPass:4821");

    int preparations = 0;
    bool hasStarted = false;
    room->OnGameStartRequestedAsync = [&] {
        ++preparations;
        return Delay(3);
    };
    room->OnGameStart = [&] { hasStarted = true; };
    PressButton("Start");
    RunFor(1);
    PressButton("Start");
    EXPECT_FALSE(hasStarted);
    EXPECT_TRUE(RunUntil([&] { return hasStarted; }));
    EXPECT_EQ(preparations, 1);

    PressButton("Leave");
    EXPECT_TRUE(RunUntil([] { return Shows("ModeSelect"); }));
}

TEST_F(LobbyRoomTest, ALossBeforeTheScreenIsReadyIsExplainedAfterwards) {
    HostRoomAs("Akane");
    EOSLobbyManager::Instance()->Events().OnLobbyLeft.Raise(LobbyLeftReason::HostDisconnected);
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen("EosLobbyDissolvedPopup"));
    Initialize();
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(35014_text)));
    ExpectLegibleInEveryLanguage();
    PressButton("Confirm");
    EXPECT_TRUE(RunUntil([] { return Shows("ModeSelect"); }));
}

TEST_F(LobbyRoomTest, APartnersNameAndLanguageMayBeAnything) {
    BootDesk();
    const auto partner = std::make_shared<EosLobbyKickPopupReceptionData>();
    partner->userName = "<99999>";
    PopupManager::Instance()->ShowPopup("EosLobbyKickPopup", "EosLobbyKickPopup", {}, partner);
    ASSERT_TRUE(RunUntil([] { return Shows("99999"); }));

    const auto text = FindComponent<TextController>();
    for (const auto& [code, expected] : std::map<std::string, std::string>{
             {"En", "Cancel"}, {"11", "Batal"}, {"De", "キャンセル"}, {"en", "キャンセル"}, {"99", "キャンセル"}}) {
        text->SetText(1002_text);
        MultiPlayerLanguageUtil::ApplyLanguageText(*text, code);
        EXPECT_EQ(text->CurrentText(), expected) << code;
    }
}

TEST_F(LobbyRoomTest, ThePopupsAreLegibleInEveryLanguage) {
    BootDesk();
    for (const char* popup : {"EosCreateLobbyPopup", "EosJoinLobbyPopup", "EosLobbyKickPopup"}) {
        Open(popup);
        for (const auto& text : FindComponents<TextController>()) text->SetEnable(true);
        ExpectLegibleInEveryLanguage();
    }
}

}  // namespace
}  // namespace orvale
