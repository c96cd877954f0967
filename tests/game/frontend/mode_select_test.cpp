/*
 * Boots the mode select screen and follows its buttons through the role popup, sign-in and lobby
 * to the next scene. An in-memory server plays the online service, and each test first decides
 * whether a client exists, is signed in or is stalled. Replaced or damaged scenes and popups are
 * written before the step that loads them. Outcomes are read from the visible controls, the popup
 * stack and counted log lines. The last test needs no screen and checks the rule for joining a
 * started game from a table.
 */
#include "framework/core/save/save_file.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/frontend/mode_select/role_select_popup_controller.h"
#include "tests/game/frontend/screen_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

class ModeSelectTest : public ScreenTest {
protected:
    // Call this before Boot, since the silent sign-in it leads to is tried when the screen starts.
    static void RememberDeviceSignIn() {
        SaveFile::Instance().SetInt("Orvale.AutoLogin.LastProvider", static_cast<int>(LoginProviderKind::DeviceId));
    }

    /// In place of the real scene, one that holds a single label.
    void StandInForScene(const std::string& name) {
        // The label carries the scene's own name, so Shows(name) tells that the scene has arrived.
        WriteContent("Assets/Scenes/" + name + ".tableau",
                     R"({"objects": [{"components": {"Canvas": {}, "Text": {"text": ")" + name + R"("}}}]})");
    }

    /// In place of the real popup, one that stays until the test hides it.
    void StandInForPopup(const std::string& name) {
        WriteContent(
            "Assets/Mould/UI/Popup/" + name + ".mould",
            R"({"mould": "Assets/Mould/Kit/PopupShell.mould", "components": {"WrittenOathEndGamePopup": {}}})");
    }

    void Choose(const char* role) {
        PressButton("Coop");
        RunFor(0.5f);
        PressButton(role);
        RunFor(0.5f);
    }

    void Close(const std::string& popup) {
        // Closing doubles as a check that the popup did open. A failed assertion leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(IsOpen(popup));
        PopupManager::Instance()->HidePopup(popup);
        RunFor(1);
    }

    MemoryServer server;
};

TEST_F(ModeSelectTest, PlaysTheHomeMusicAndIsLegibleInEveryLanguage) {
    Boot("ModeSelectScene");
    ASSERT_TRUE(RunUntil([] { return CanPress("Coop"); }));
    EXPECT_EQ(AudioManager::Instance()->GetCurrentBgm()->accessKey, "HomeMusic");
    ExpectLegibleInEveryLanguage();
    Open("RoleSelectPopup");
    ExpectLegibleInEveryLanguage();
}

TEST_F(ModeSelectTest, AFailedSceneChangeLeavesTheScreenUsable) {
    WriteContent("Assets/Scenes/HomeScene.tableau", "damaged");
    StandInForScene("TitleScene");
    Boot("ModeSelectScene");
    PressButton("Solo");
    EXPECT_TRUE(RunUntil([&] { return log.Count("シーン遷移失敗(OnSoloMode): ") == 1; }));
    PressButton("BackButton");
    EXPECT_TRUE(RunUntil([] { return Shows("TitleScene"); }));
    EXPECT_FALSE(AudioManager::Instance()->GetCurrentBgm());
}

TEST_F(ModeSelectTest, ASilentSignInThatFailsAtOnceDoesNotBlockCoop) {
    // No client has been added to the server, so the remembered sign-in has nothing to work with
    // and fails straight away.
    RememberDeviceSignIn();
    Boot("ModeSelectScene");
    PressButton("Coop");
    RunFor(0.5f);
    EXPECT_EQ(log.Count("AutoLogin failed: provider=DeviceId, error="), 1);
    EXPECT_TRUE(IsOpen("RoleSelectPopup"));
}

TEST_F(ModeSelectTest, CoopWaitsForASilentSignInThatIsUnderWay) {
    online::Client& client = server.AddLocalClient();
    server.SignIn(client);
    // Having signed in once and out again, the client is left for the silent sign-in to pick up,
    // and the stall then holds that sign-in open until Restore.
    client.Accounts().Logout();
    server.Stall(client);
    RememberDeviceSignIn();
    Boot("ModeSelectScene");
    PressButton("Coop");
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen("RoleSelectPopup"));
    server.Restore(client);
    EXPECT_TRUE(RunUntil([] { return IsOpen("RoleSelectPopup"); }));
}

TEST_F(ModeSelectTest, NoLobbyPopupFollowsASignInThatWasGivenUp) {
    // The client exists but is not signed in, which is why choosing Host brings up the login popup
    // first.
    server.AddLocalClient();
    StandInForPopup("EosCreateLobbyPopup");
    Boot("ModeSelectScene");
    Choose("Host");
    Close("EosLoginPopup");
    // The one popup left is the role popup; a lobby popup on top of it would make two.
    EXPECT_EQ(PopupManager::Instance()->Stack().size(), 1);
    EXPECT_TRUE(CanPress("Guest"));
}

TEST_F(ModeSelectTest, AHostGoesToTheCoopHomeOnlyWithALobby) {
    server.SignIn(server.AddLocalClient());
    StandInForPopup("EosCreateLobbyPopup");
    StandInForScene("MultiHomeScene");
    Boot("ModeSelectScene");
    Choose("Host");
    // The first closing happens without a lobby and must leave the roles in place, so that Host
    // can be pressed again. Only the second closing, after a lobby was made, may lead on.
    Close("EosCreateLobbyPopup");

    PressButton("Host");
    RunFor(0.5f);
    Await(EOSLobbyManager::Instance()->CreateLobby({}));
    Close("EosCreateLobbyPopup");
    EXPECT_TRUE(RunUntil([] { return Shows("MultiHomeScene"); }));
}

TEST_F(ModeSelectTest, AGuestWhoIsNoMemberOfARunningGameIsTakenOutOfItsLobby) {
    server.SignIn(server.AddLocalClient());
    StandInForPopup("EosJoinLobbyPopup");
    Boot("ModeSelectScene");
    Choose("Guest");
    const auto lobbies = EOSLobbyManager::Instance();
    Await(lobbies->CreateLobby({}));
    // The lobby is marked while the popup is still open, because membership is judged once it
    // closes. The local user is neither a nor b and is therefore turned away.
    Await(lobbies->ModifyLobby({.attributes = {{"GAME_STARTED", "1"}, {"ORIGINAL_MEMBERS", "a,b"}}}));
    RunFor(0.5f);
    Close("EosJoinLobbyPopup");
    EXPECT_EQ(log.Count("参加拒否"), 1);
    EXPECT_FALSE(lobbies->IsInLobby());
    EXPECT_TRUE(CanPress("Guest"));
}

TEST_F(ModeSelectTest, ALobbyPopupThatCannotBeLoadedLeavesTheRolesUsable) {
    server.SignIn(server.AddLocalClient());
    WriteContent("Assets/Mould/UI/Popup/EosJoinLobbyPopup.mould", "damaged");
    Boot("ModeSelectScene");
    Choose("Guest");
    // The load error surfaces once as an unhandled one, and taking it from the log marks it as
    // expected. The role popup underneath must still respond.
    EXPECT_EQ(log.Take("Unhandled: "), 1);
    PressButton("Close");
    EXPECT_TRUE(RunUntil([] { return CanPress("Solo"); }));
}

TEST(RoleSelectTest, AStartedGameAdmitsOnlyItsOriginalMembers) {
    // Only "1" counts as started, so "0" and "true" admit anyone, and so does an empty member
    // list. Ids are compared whole: b is not found in "a,bb". An empty id does not match the gap
    // in "a,,b" either.
    const struct {
        const char *started, *members, *localId;
        bool isRejected;
    } cases[] = {{"0", "a,b", "c", false}, {"true", "a,b", "c", false}, {"1", "", "c", false},
                 {"1", "a,b", "b", false}, {"1", "a,b", "c", true},     {"1", "a,bb", "b", true},
                 {"1", "a,,b", "", true}};
    for (const auto& [started, members, localId, isRejected] : cases) {
        EXPECT_EQ(RoleSelectPopupController::ShouldRejectJoin(
                      {{"GAME_STARTED", started}, {"ORIGINAL_MEMBERS", members}}, {localId}),
                  isRejected)
            << started << " " << members << " " << localId;
    }
    EXPECT_FALSE(RoleSelectPopupController::ShouldRejectJoin({}, {"a"}));
}

}  // namespace
}  // namespace orvale
