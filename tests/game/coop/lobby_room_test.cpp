/*
 * Drives the lobby room's screen against an in-memory lobby server, with the local client as host
 * or guest and a bare client as its partner. HostRoomAs and JoinRoomAs enter a room and open the
 * screen but do not initialize it; each test calls Initialize itself and can let something happen
 * before that. Losing the room, by whatever route, is expected to end in an explanation and then
 * the mode select.
 */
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
    LobbyRoomTest() {
        localId = server.SignIn(local);
        server.SignIn(partner);
    }

    void HostRoomAs(const std::string& name) {
        Prepare(name);
        Await(EOSLobbyManager::Instance()->CreateLobby({.MaxPlayers = 2, .HasPassword = true, .Password = "4821"}));
        Open("Room");
        room = FindComponent<EosLobbyRoomUIController>();
    }

    /// Enters the partner's room, which has no password.
    void JoinRoomAs(const std::string& name) {
        Prepare(name);
        partner.Lobbies().Create({.maxMembers = 2}, {});
        // PartnersLobby dereferences the joined lobby, so the creation has to come through first.
        // The next steps let the room code arrive, by which JoinLobby finds the room.
        Step(3);
        partner.Lobbies().Update(PartnersLobby(), {.attributes = {{"ROOM_CODE", "000042"}}}, {});
        Step(3);
        Await(EOSLobbyManager::Instance()->JoinLobby("000042"));
        Open("Room");
        room = FindComponent<EosLobbyRoomUIController>();
    }

    // Has to run before a room is made or joined: it writes the content, boots, and saves the
    // player's name for the lobby to use.
    void Prepare(const std::string& name) {
        // The scene's single text is how the tests recognise that the player is back at the mode
        // select.
        WriteContent("Assets/Scenes/ModeSelectScene.tableau",
                     R"({"objects": [{"components": {"Canvas": {}, "Text": {"text": "ModeSelect"}}}]})");
        // Wraps the shipped room in a popup shell, so that Open can show it by the name "Room".
        WriteContent("Assets/Mould/UI/Popup/Room.mould", R"({"mould": "Assets/Mould/Kit/PopupShell.mould",
            "components": {"EosLobbyReconnectingPopupController": {}},
            "overrides": {"Window": {"children": [{"mould": "Assets/Mould/UI/Coop/LobbyRoom.mould"}]}}})");
        BootDesk();
        SaveFile::Instance().SetString("user_name", name);
    }

    std::string PartnersLobby() { return partner.Lobbies().Joined()->lobbyId; }

    // Kept out of HostRoomAs and JoinRoomAs so that a test can raise a lobby event before the
    // screen is ready.
    void Initialize() {
        Await(room->InitializeAsync(0));
        RunFor(0.5f);
    }

    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId localId;
    Ref<EosLobbyRoomUIController> room;
};

TEST_F(LobbyRoomTest, TheHostIsNamedLiterallyCopiesTheCodeAndStartsOnce) {
    // The name has the shape of a text tag, and its digits must still appear as typed.
    HostRoomAs("<99999>");
    Initialize();
    const auto lobbies = EOSLobbyManager::Instance();
    EXPECT_EQ(lobbies->FindMember(lobbies->LocalUserId())->Attributes.at("LANGUAGE"), "Ja");
    EXPECT_TRUE(Shows("99999"));
    // The password stays off the screen, although Copy puts it on the clipboard below. A host
    // alone has nobody to kick and no ready button.
    EXPECT_FALSE(Shows("4821") || CanPress("Kick") || CanPress("Ready"));
    ExpectLegibleInEveryLanguage();

    PressButton("Copy");
    EXPECT_EQ(Clipboard::Instance().Text(),
              "ID:" + lobbies->CurrentSnapshot()->Attributes.at(LobbyConstants::Attributes::RoomCode) + "\nPass:4821");

    int preparations = 0;
    bool hasStarted = false;
    // Preparing takes three seconds, so the second press, one second in, falls inside it. It must
    // neither prepare again nor start the game early.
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
    // Raised before Initialize, so the loss has to be remembered: no popup may open yet, and the
    // explanation appears once the screen is ready.
    EOSLobbyManager::Instance()->Events().OnLobbyLeft.Raise(LobbyLeftReason::HostDisconnected);
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen("EosLobbyDissolvedPopup"));
    Initialize();
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(35014_text)));
    ExpectLegibleInEveryLanguage();
    PressButton("Confirm");
    EXPECT_TRUE(RunUntil([] { return Shows("ModeSelect"); }));
}

TEST_F(LobbyRoomTest, AnUnnamedGuestSitsByNumberAndOnlyTheHostMayPutItOut) {
    HostRoomAs("Akane");
    Initialize();
    // The partner joins without a user name, so it is shown by its seat, "User 2".
    partner.Lobbies().Join(EOSLobbyManager::Instance()->Session().LobbyId(), "4821", {});
    ASSERT_TRUE(RunUntil([] { return Shows("User 2"); }));
    EXPECT_TRUE(Shows("Akane "));
    // Two members but a single Kick control: the host gets none for itself.
    EXPECT_EQ(std::ranges::count(InspectUi().controls, "Kick", [](const auto& control) { return control.name; }), 1);

    PressButton("Kick");
    ASSERT_TRUE(RunUntil([] { return IsOpen("EosLobbyKickPopup"); }));
    EXPECT_EQ(log.Count("ShowKickPopup called - LocalIsOwner: True, TargetIsHost: False, TargetUserId: "), 1);
    PressButton("Confirm");
    EXPECT_TRUE(RunUntil([] { return !Shows("User 2") && !IsOpen("EosLobbyKickPopup"); }));
    EXPECT_FALSE(CanPress("Kick"));
}

TEST_F(LobbyRoomTest, AGuestSeesAnUnnamedHostFirstAndDeclaresItselfReady) {
    JoinRoomAs("Botan");
    Initialize();
    // The host takes the first number even on the guest's screen, where the local player is the
    // guest.
    EXPECT_TRUE(Shows("User 1 ") && Shows("Botan"));
    EXPECT_FALSE(CanPress("Kick") || CanPress("Start") || CanPress("Copy") || CanPress("Unready"));

    // Collects the calls in order, so a repeated, missing or swapped one changes the final string.
    std::string said;
    room->OnReady = [&] { said += "ready "; };
    room->OnReadyCancel = [&] { said += "cancel "; };
    PressButton("Ready");
    RunFor(0.5f);
    EXPECT_FALSE(CanPress("Ready"));
    PressButton("Unready");
    RunFor(0.5f);
    EXPECT_TRUE(CanPress("Ready") && !CanPress("Unready"));
    EXPECT_EQ(said, "ready cancel ");
}

TEST_F(LobbyRoomTest, APartnersNameAndLanguageMayBeAnything) {
    BootDesk();
    // This `partner` is the popup's data and hides the fixture's client of the same name.
    const auto partner = std::make_shared<EosLobbyKickPopupReceptionData>();
    partner->userName = "<99999>";
    PopupManager::Instance()->ShowPopup("EosLobbyKickPopup", "EosLobbyKickPopup", {}, partner);
    ASSERT_TRUE(RunUntil([] { return Shows("99999"); }));

    const auto text = FindComponent<TextController>();
    // A language is accepted by its exact name or its number: "En" and "11" translate, while "en",
    // "99" and "De" leave the Japanese text.
    for (const auto& [code, expected] : std::map<std::string, std::string>{
             {"En", "Cancel"}, {"11", "Batal"}, {"De", "キャンセル"}, {"en", "キャンセル"}, {"99", "キャンセル"}}) {
        // Set anew for each code, since the map goes through its keys in sorted order: "99"
        // follows "11" and would otherwise find "Batal" still there.
        text->SetText(1002_text);
        MultiPlayerLanguageUtil::ApplyLanguageText(*text, code);
        EXPECT_EQ(text->CurrentText(), expected) << code;
    }
}

// One way to lose the room: which side the local player is on, the reason given, and the text that
// must explain it.
struct Loss {
    const char* name;
    bool isHost;
    LobbyLeftReason reason;
    TextId explanation;
};

class LobbyRoomLoss : public LobbyRoomTest, public testing::WithParamInterface<Loss> {};

TEST_P(LobbyRoomLoss, IsExplainedBeforeTheModeSelect) {
    const Loss& loss = GetParam();
    loss.isHost ? HostRoomAs("Akane") : JoinRoomAs("Botan");
    Initialize();
    // The kick goes through the server, by the partner as the room's host. The other reasons are
    // raised directly as lobby events.
    if (loss.reason == LobbyLeftReason::Kicked) {
        partner.Lobbies().Kick(PartnersLobby(), localId, {});
    } else {
        EOSLobbyManager::Instance()->Events().RaiseLobbyLeft(loss.reason);
    }
    ASSERT_TRUE(RunUntil([] { return IsOpen("EosLobbyDissolvedPopup"); }));
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(loss.explanation)));
    // With the explanation up, the room's member names must be gone from the screen.
    EXPECT_FALSE(Shows("Akane") || Shows("Botan"));
    PressButton("Confirm");
    EXPECT_TRUE(RunUntil([] { return Shows("ModeSelect"); }));
}

// The same lost connection is explained differently to a host and a guest, and a kicked guest
// reads the same text as one whose line failed.
INSTANTIATE_TEST_SUITE_P(Reasons, LobbyRoomLoss,
                         testing::Values(Loss{"HostsLine", true, LobbyLeftReason::LocalConnectionLost, 35016_text},
                                         Loss{"GuestsLine", false, LobbyLeftReason::LocalConnectionLost, 35019_text},
                                         Loss{"Kicked", false, LobbyLeftReason::Kicked, 35019_text},
                                         Loss{"Dissolved", false, LobbyLeftReason::HostVoluntarilyDestroyed,
                                              35013_text}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LobbyRoomTest, ThePopupsAreLegibleInEveryLanguage) {
    BootDesk();
    for (const char* popup : {"EosCreateLobbyPopup", "EosJoinLobbyPopup", "EosLobbyKickPopup"}) {
        Open(popup);
        // Switches on texts that may start disabled, so that the legibility check takes them in
        // too.
        for (const auto& text : FindComponents<TextController>()) text->SetEnable(true);
        ExpectLegibleInEveryLanguage();
    }
}

}  // namespace
}  // namespace orvale
