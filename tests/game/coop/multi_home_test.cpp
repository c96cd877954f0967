/*
 * Tests the co-op home, where host and guest agree on a site, a camera look and the start by
 * writing lobby and member attributes, and then the preview monitor by itself. The local client
 * runs the real screen, while the partner is a bare client that only writes attributes. A test
 * plays the other side through PartnerJoins and PartnerWrites and reads the local side's answer
 * back from the lobby. Host and JoinAsGuest both end in EnterHome, so whatever the home should
 * find on opening must be set before them.
 */
#include "engine/input/input_event.h"
#include "engine/scene/world.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/coop/add_ons/multi_display_mode_assigner.h"
#include "game/home/selection/preview_monitor.h"
#include "game/home/selection/stage_toggle_list.h"
#include "tests/game/frontend/screen_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

using online::Attributes;

/// The co-op home against the real lobby service, with four sites, and a bare client as the partner.
class MultiHomeTest : public ScreenTest {
protected:
    MultiHomeTest() {
        MountFixtures("play/fixtures/coop_sites");
        WriteContent("Assets/Scenes/MultiInGameScene.tableau",
                     R"({"objects": [{"components": {"Canvas": {}, "Text": {"text": "MultiInGameScene"}}}]})");
        BootDesk();
        SaveFile& save = SaveFile::Instance();
        save.SetString("user_name", "Akane");
        // Marks both guides as seen, so that neither opens over the home. The guide test takes one
        // of them back.
        save.SetBool("IsOperationPopup", true);
        save.SetBool("IsMultiOperationPopup", true);
        server.SignIn(local);
        partnerId = server.SignIn(partner);
    }

    static Ref<EOSLobbyManager> Lobby() { return EOSLobbyManager::Instance(); }

    /// Makes a room of two, and enters the co-op home.
    void Host() {
        Await(Lobby()->CreateLobby({.MaxPlayers = 2, .HasPassword = true, .Password = "4821"}));
        EnterHome();
    }

    /// Joins the partner's room, which already holds these attributes.
    void JoinAsGuest(const Attributes& lobby, const Attributes& host = {}) {
        partner.Lobbies().Create({.maxMembers = 2}, {});
        Step(3);
        Attributes attributes = lobby;
        // The code by which JoinLobby finds the room is added to the caller's attributes. All are
        // written before the local client joins, so the home finds them when it opens.
        attributes["ROOM_CODE"] = "000042";
        PartnerWrites(attributes, host);
        Await(Lobby()->JoinLobby("000042"));
        EnterHome();
    }

    void EnterHome() {
        SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiHomeScene).Forget();
        // A popup may open with the home and keep Leave from being pressed, so either one counts
        // as having arrived.
        ASSERT_TRUE(RunUntil([] { return CanPress("Leave") || PopupManager::Instance()->IsAnyShowing(); }));
        RunFor(1.5f);
    }

    void PartnerJoins(const Attributes& member = {}) {
        // The password has to be the one that Host gives the room.
        partner.Lobbies().Join(Lobby()->Session().LobbyId(), "4821", {});
        Step(3);
        // Without attributes nothing is written, which leaves a partner whose READY is absent
        // rather than "0".
        if (!member.empty()) PartnerWrites({}, member);
        RunFor(0.5f);
    }

    // The partner must be in a lobby. As a guest it passes an empty map for the lobby and writes
    // only its own member attributes.
    void PartnerWrites(const Attributes& lobby, const Attributes& member = {}) {
        partner.Lobbies().Update(partner.Lobbies().Joined()->lobbyId, {.attributes = lobby, .memberAttributes = member},
                                 {});
        RunFor(0.5f);
    }

    static bool IsEnabled(std::string_view name) {
        // A control that is not on the screen counts as disabled, so a false result does not prove
        // that it is there.
        return std::ranges::any_of(InspectUi().controls,
                                   [&](const auto& control) { return control.name == name && control.isEnabled; });
    }

    static std::string LobbyAttribute(std::string_view key) { return Lobby()->Session().Attribute(key); }

    static std::string MemberAttribute(const ProductUserId& id, const std::string& key) {
        const auto member = Lobby()->FindMember(id);
        // An unknown member and a missing attribute both read as empty.
        return member && member->Attributes.contains(key) ? member->Attributes.at(key) : "";
    }

    // Gives the first component of the type whose object has this name, or null when there is
    // none.
    template <class T>
    static Ref<T> Named(std::string_view name) {
        for (const auto& component : FindComponents<T>()) {
            if (component->Owner()->name == name) return component;
        }
        return nullptr;
    }

    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId partnerId;
};

TEST_F(MultiHomeTest, TheStartWaitsForAFullRoomWhoseEveryMemberIsReady) {
    Host();
    // The host counts as ready from the moment it enters, so from here on the start hangs on the
    // partner.
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "READY"), "1");
    EXPECT_EQ(LobbyAttribute("HOST_CAMERA_MODE"), "1");
    EXPECT_FALSE(IsEnabled("Start"));

    PartnerJoins();
    // The room is full, but a partner that has not written READY is not ready.
    EXPECT_FALSE(IsEnabled("Start"));
    PartnerWrites({}, {{"READY", "0"}});
    // The P2P warm-up has been logged once by now, although the partner is still not ready.
    EXPECT_EQ(log.Count("P2Pウォームアップ"), 1);
    EXPECT_FALSE(IsEnabled("Start"));
    PartnerWrites({}, {{"READY", "1"}});
    EXPECT_TRUE(IsEnabled("Start"));

    partner.Lobbies().Leave(partner.Lobbies().Joined()->lobbyId, {});
    RunFor(0.5f);
    EXPECT_FALSE(IsEnabled("Start"));
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(35018_text)));

    // The override counts for anyone, developer or not; only a developer's home reads it.
    DebugOptionsStatic::Instance().IsIgnoreLobbyReady = true;
    RunFor(0.2f);
    EXPECT_FALSE(IsEnabled("Start"));
    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    RunFor(0.2f);
    // With the override and developer mode both on, even a host alone in the room can start.
    EXPECT_TRUE(IsEnabled("Start"));
}

TEST_F(MultiHomeTest, TheHostsStartTakesItsPickIntoTheShiftAtTheOneCoopDifficulty) {
    Host();
    // The partner is ready with another site picked, so the checks below tell whose pick is taken.
    PartnerJoins({{"READY", "1"}, {"SELECTED_GROUP_ID", "100001"}});
    PressButton("Site100002");
    RunFor(0.5f);
    // The host's pick is already visible to the partner before the start, as a member attribute.
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "SELECTED_GROUP_ID"), "100002");

    PressButton("Start");
    ASSERT_TRUE(RunUntil([] { return Shows("MultiInGameScene"); }));
    EXPECT_EQ(LobbyAttribute("STAGE_GROUP_ID"), "100002");
    EXPECT_EQ(LobbyAttribute("STAGE_DIFFICULTY_ID"), "10");
    EXPECT_EQ(LobbyAttribute("GAME_STARTED"), "1");
    // The start takes back the host's own READY.
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "READY"), "0");

    const auto shift = SceneManager::Instance().TryGetData<InGameSceneData>();
    ASSERT_TRUE(shift);
    EXPECT_EQ(shift->mode, InGameMode::Multi);
    EXPECT_EQ(std::tuple(shift->groupId, shift->difficultylevel, shift->powerCount), std::tuple(100002, 10, 4));
    // A first start is not a reconnection, unlike the guest's return to a started shift further
    // down.
    EXPECT_FALSE(shift->IsReconnection);
}

TEST_F(MultiHomeTest, AReadyGuestFollowsTheHostsPickAndSitesOpenAsTheHostSays) {
    // One entry of the released list is not a number. The home must open all the same and keep
    // 100004, which is not listed, locked.
    JoinAsGuest({{"HOST_RELEASED_GROUP_IDS", "100001,four,100002"}, {"HOST_CAMERA_MODE", "2"}},
                {{"SELECTED_GROUP_ID", "100003"}, {"READY", "1"}});
    const auto sites = FindComponent<StageToggleList>();
    EXPECT_TRUE(sites->Find(100004)->IsLocked());
    // Pressing a locked site only brings up a notice, which is gone a second later; the guest's
    // own pick stays at 100001.
    PressButton("Site100004");
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(31008_text)));
    RunFor(1);
    EXPECT_FALSE(Shows(LocalizationManager::Instance().GetText(31008_text)));
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "READY"), "0");
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "SELECTED_GROUP_ID"), "100001");
    // The look is the host's to choose, so both of the guest's buttons are disabled.
    EXPECT_FALSE(IsEnabled("Infrared") || IsEnabled("Thermal"));
    EXPECT_TRUE(Shows(LocalizationManager::Instance().GetText(37008_text)));

    const auto hostMonitor = Named<PreviewMonitor>("HostTube"), guestMonitor = Named<PreviewMonitor>("GuestTube");
    // Mode 2 gives the host the thermal look and the guest the other one, so the two never share a
    // look.
    EXPECT_EQ(hostMonitor->AltDisplayMode(), SimpleCRTController::DisplayMode::Thermo);
    EXPECT_EQ(guestMonitor->AltDisplayMode(), SimpleCRTController::DisplayMode::NightVision);
    // A number that no toggle of the host's stands for is still the host's; the guest takes the other look.
    PartnerWrites({{"HOST_CAMERA_MODE", "0"}});
    EXPECT_EQ(hostMonitor->AltDisplayMode(), SimpleCRTController::DisplayMode::Normal);
    EXPECT_EQ(guestMonitor->AltDisplayMode(), SimpleCRTController::DisplayMode::Thermo);

    // The list changes while the home is open: the site unlocks without a new visit, and the order
    // of the ids does not matter.
    PartnerWrites({{"HOST_RELEASED_GROUP_IDS", "100004,100002,100001"}});
    EXPECT_FALSE(sites->Find(100004)->IsLocked());

    PressButton("Ready");
    RunFor(0.5f);
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "READY"), "1");
    // Being ready hands the choice to the host: the guest's 100001 becomes the host's 100003, the
    // sites can no longer be pressed, and a later change to 100004 is followed too.
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "SELECTED_GROUP_ID"), "100003");
    EXPECT_FALSE(CanPress("Site100002"));
    ExpectLegibleInEveryLanguage();
    PartnerWrites({}, {{"SELECTED_GROUP_ID", "100004"}});
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "SELECTED_GROUP_ID"), "100004");

    // Giving up readiness gives the guest its own choice of site back.
    PressButton("Unready");
    RunFor(0.5f);
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "READY"), "0");
    PressButton("Site100002");
    RunFor(0.5f);
    EXPECT_EQ(MemberAttribute(Lobby()->LocalUserId(), "SELECTED_GROUP_ID"), "100002");
}

TEST_F(MultiHomeTest, TheHostsLookIsTheCameraModeNumberAndTheShiftReadsItSo) {
    Host();
    PressButton("Thermal");
    RunFor(0.5f);
    EXPECT_EQ(LobbyAttribute("HOST_CAMERA_MODE"), "2");
    // The shift's own assigner reads the mode that the home has written, so the two must agree on
    // what the number means.
    EXPECT_EQ(MultiDisplayModeAssigner::GetLocalPlayerDisplayType(), AnomalyDisplayType::Thermography);
    EXPECT_EQ(Named<PreviewMonitor>("GuestTube")->AltDisplayMode(), SimpleCRTController::DisplayMode::NightVision);
}

TEST_F(MultiHomeTest, AStartThatTheGuestCannotReadLeavesItHome) {
    JoinAsGuest({});
    // The difficulty is no number, so the start cannot be followed, although the site and the
    // start itself can be read.
    PartnerWrites({{"STAGE_GROUP_ID", "100002"}, {"STAGE_DIFFICULTY_ID", "ten"}, {"GAME_STARTED", "1"}});
    EXPECT_TRUE(RunUntil([&] { return log.Count("Failed to read stage attributes from lobby snapshot") == 1; }));
    // Runs on after the log line, so that a scene change that came late would be seen as well.
    RunFor(1);
    EXPECT_FALSE(Shows("MultiInGameScene"));
}

TEST_F(MultiHomeTest, AStartMissedInTheBackgroundIsCaughtOnTheReturn) {
    JoinAsGuest({{"STAGE_GROUP_ID", "100002"}, {"STAGE_DIFFICULTY_ID", "10"}});
    // Gaining focus does nothing yet, because the lobby holds a stage but no start.
    World::Instance().NotifyFocus(true);
    RunFor(3);
    EXPECT_FALSE(Shows("MultiInGameScene"));

    // As if the lobby's news had come while nothing ran: the start is in the lobby, but nobody heard of it.
    Lobby()->Session().MarkGameStarted();
    PartnerWrites({{"GAME_STARTED", "1"}});
    EXPECT_FALSE(Shows("MultiInGameScene"));
    // Focus is lost first, so that the gain after it is a real return.
    World::Instance().NotifyFocus(false);
    World::Instance().NotifyFocus(true);
    ASSERT_TRUE(RunUntil([] { return Shows("MultiInGameScene"); }));
    EXPECT_EQ(SceneManager::Instance().TryGetData<InGameSceneData>()->groupId, 100002);
}

TEST_F(MultiHomeTest, AGuestWhoReturnsToAStartedShiftRejoinsItAfterAMoment) {
    JoinAsGuest({{"STAGE_GROUP_ID", "100003"}, {"STAGE_DIFFICULTY_ID", "10"}, {"GAME_STARTED", "1"}});
    // EnterHome has already run on for a while, so the rejoin may be at its popup or already in
    // the shift.
    EXPECT_TRUE(IsOpen("MultiReconnectingPopup") || Shows("MultiInGameScene"));
    ASSERT_TRUE(RunUntil([] { return Shows("MultiInGameScene"); }));
    const auto shift = SceneManager::Instance().TryGetData<InGameSceneData>();
    ASSERT_TRUE(shift);
    // Tells the shift that this player comes back to a game under way instead of starting one.
    EXPECT_TRUE(shift->IsReconnection);
    EXPECT_EQ(std::tuple(shift->mode, shift->groupId, shift->difficultylevel),
              std::tuple(InGameMode::Multi, 100003, 10));
}

TEST_F(MultiHomeTest, AStartedShiftWithoutItsDifficultyIsNotRejoined) {
    // The start and the site are there but the difficulty is not: the guest logs it once and stays
    // at home.
    JoinAsGuest({{"STAGE_GROUP_ID", "100003"}, {"GAME_STARTED", "1"}});
    RunFor(2);
    EXPECT_EQ(log.Count("再接続: ステージ情報が取得できません"), 1);
    EXPECT_FALSE(Shows("MultiInGameScene"));
}

TEST_F(MultiHomeTest, TheHostOpensTheFourthSiteForBothOnceTheOthersAreCleared) {
    // Saved before Host, because the release is expected as soon as the home is open: the popup is
    // up, the flag is saved, and the lobby's list tells the guest.
    for (const char* stage : {"1000010", "10000210", "1000030"})
        SaveFile::Instance().SetInt(std::string("ClearStageIdKey_") + stage, 2);
    Host();
    EXPECT_TRUE(IsOpen("HomeStageReleasePopup"));
    EXPECT_TRUE(SaveFile::Instance().GetBool("is_stage_release_100004"));
    EXPECT_EQ(LobbyAttribute("HOST_RELEASED_GROUP_IDS"), "100001,100002,100003,100004");
}

TEST_F(MultiHomeTest, ADevelopersKeysAndSiteUnlockActForDevelopersAloneAndSaveNothing) {
    Host();
    const auto sites = FindComponent<StageToggleList>();
    // Presses Backspace, then N while F1 is held, and tells whether the announcement appears. It
    // is run once as a player and once as a developer.
    const auto announce = [this] {
        PressKey(Key::Backspace);
        Send(KeyChanged{Key::F1, true});
        PressKey(Key::N);
        Send(KeyChanged{Key::F1, false});
        RunFor(0.2f);
        return Shows(LocalizationManager::Instance().GetText(35021_text));
    };
    // The unlock is switched on before developer mode, to show that the option alone opens
    // nothing.
    DebugOptionsStatic::Instance().IsReleaseSResidence = true;
    EXPECT_FALSE(announce());
    EXPECT_FALSE(GameManager::Instance().IsDebug("DebugMode"));
    EXPECT_TRUE(sites->Find(100004)->IsLocked());

    RuntimeEnvironmentResolver::Instance()->SetDev(true);
    EXPECT_TRUE(announce());
    EXPECT_TRUE(GameManager::Instance().IsDebug("DebugMode"));
    EXPECT_FALSE(GameManager::Instance().IsDebug("NowDebug"));
    EXPECT_FALSE(sites->Find(100004)->IsLocked());
    EXPECT_TRUE(IsOpen("HomeStageReleasePopup"));
    // The developer's unlock stays on this screen: neither the save nor the list sent to the guest
    // gains 100004.
    EXPECT_FALSE(SaveFile::Instance().GetBool("is_stage_release_100004"));
    EXPECT_EQ(LobbyAttribute("HOST_RELEASED_GROUP_IDS"), "100001,100002,100003");
}

TEST_F(MultiHomeTest, APartnersNameAndLanguageCannotBreakTheScreen) {
    Host();
    // The name holds a text tag and a colour tag, the language is unknown and the site is
    // negative. The name must appear exactly as typed, and the screen must stay legible.
    PartnerJoins({{"USER_NAME", "<37001><color=#F00>"}, {"LANGUAGE", "Klingon"}, {"SELECTED_GROUP_ID", "-7"}});
    PressButton("RoomTab");
    RunFor(0.5f);
    EXPECT_TRUE(Shows("<37001><color=#F00>"));
    ExpectLegibleInEveryLanguage();
}

TEST_F(MultiHomeTest, OnlyTheCoopGuideIsShownToAPlayerWhoHasSeenTheSoloOne) {
    // Undoes the constructor's setting for the co-op guide alone, and does so before Host, since
    // the guide opens with the home.
    SaveFile::Instance().SetBool("IsMultiOperationPopup", false);
    Host();
    EXPECT_TRUE(IsOpen("MultiHomeOperationMultiPopup"));
    EXPECT_FALSE(IsOpen("MultiHomeOperationPopupVariantFirstTime"));
    ExpectLegibleInEveryLanguage();
    PressButton("Close");
    EXPECT_TRUE(RunUntil([] { return !IsOpen("MultiHomeOperationMultiPopup"); }));
    // Saved by the time the guide is closed, so the next visit finds it as seen.
    EXPECT_TRUE(SaveFile::Instance().GetBool("IsMultiOperationPopup"));
}

/// The monitor alone, with three pictures of three seconds.
class PreviewMonitorTest : public GameTest {
protected:
    PreviewMonitorTest() {
        Boot();
        // Builds the monitor with just the two children that it refers to by name. The no-signal
        // object starts inactive.
        monitor = Spawn(R"({"components": {"PreviewMonitor": {"image": "Picture", "noSignalObject": "NoSignal"}},
            "children": [{"name": "Picture", "components": {"Image": {}, "SimpleCRTController": {}}},
                         {"name": "NoSignal", "active": false}]})")
                      ->GetComponent<PreviewMonitor>();
        // Empty pictures are enough, because the tests look only at the index and the display
        // mode.
        pictures.assign(3, Asset<Sprite>());
    }

    std::pair<size_t, SimpleCRTController::DisplayMode> OnScreen() const {
        return {monitor->CurrentSpriteIndex(), monitor->CurrentDisplayMode()};
    }

    Ref<PreviewMonitor> monitor;
    SitePreviews::Pictures pictures;
};

TEST_F(PreviewMonitorTest, ItGoesRoundEachPictureInBothLooksAndTakesANewLookAtOnceOnlyInTheSecond) {
    using enum SimpleCRTController::DisplayMode;
    monitor->Show(100001, pictures);
    EXPECT_EQ(OnScreen(), std::pair(size_t{0}, Normal));
    monitor->SetAltDisplayMode(Thermo);
    // A new look does not disturb the normal one. It waits until the same picture's second turn.
    EXPECT_EQ(OnScreen(), std::pair(size_t{0}, Normal));
    // The extra tenth puts this check and the later ones just past a switch: 3.1 s is the second
    // look of picture 0, and 6.1 s is the normal look of picture 1.
    RunFor(3.1f);
    EXPECT_EQ(OnScreen(), std::pair(size_t{0}, Thermo));
    monitor->SetAltDisplayMode(NightVision);
    EXPECT_EQ(OnScreen(), std::pair(size_t{0}, NightVision));
    RunFor(3);
    EXPECT_EQ(OnScreen(), std::pair(size_t{1}, Normal));

    // Showing the site that is already on must not start the round again, so picture 1 stays.
    monitor->Show(100001, pictures);
    EXPECT_EQ(OnScreen(), std::pair(size_t{1}, Normal));
    // Each picture takes six seconds, three in each look. Twelve more bring the round from 6.1 s
    // to 18.1 s, past the third picture and back to the first.
    RunFor(12);
    EXPECT_EQ(OnScreen(), std::pair(size_t{0}, Normal));
}

TEST_F(PreviewMonitorTest, WithoutASiteItShowsNoSignalUntilOneComes) {
    monitor->Show(100001, pictures);
    RunFor(3.1f);
    monitor->ShowNoSignal();
    EXPECT_TRUE(monitor->IsNoSignal());
    EXPECT_TRUE(monitor->Owner()->Find("NoSignal")->IsActiveSelf());
    // Without a signal the round stands at its beginning. Had it gone on, 9.1 s would be in the
    // second look of picture 1.
    RunFor(6);
    EXPECT_EQ(OnScreen(), std::pair(size_t{0}, SimpleCRTController::DisplayMode::Normal));

    // A site ends the no-signal state by itself; nothing else has to be called.
    monitor->Show(100002, pictures);
    EXPECT_FALSE(monitor->Owner()->Find("NoSignal")->IsActiveSelf());
}

}  // namespace
}  // namespace orvale
