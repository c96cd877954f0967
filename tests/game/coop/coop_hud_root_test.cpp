/*
 * Checks the state of the co-op HUD: the camera strip, calls for help, the partner's cursor and
 * report marks, the camera lock and the mode button's icon. The partner's actions are mostly
 * raised as events on the sync, with no network between, while the local player's come through
 * keys and calls to the UI. Results are read from components, scene paths and the log after time
 * has been moved on.
 */
#include "engine/assets/catalogue.h"
#include "framework/core/popups/popup_manager.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "tests/game/coop/coop_hud_test.h"

namespace orvale {
namespace {

struct CoopHudRoot : CoopHudTest {
    /// The cameras whose entry shows the local player's mark, and the partner's.
    std::pair<std::vector<int>, std::vector<int>> Marks() const {
        // Lists rather than single numbers, so that a mark left behind on an old camera shows up
        // as an extra entry.
        std::pair<std::vector<int>, std::vector<int>> marks;
        for (const auto& entry : FindComponent<PartnerLocationController>()->Entries()) {
            if (entry->IsUserShown()) marks.first.push_back(entry->CameraNumber());
            if (entry->IsPartnerShown()) marks.second.push_back(entry->CameraNumber());
        }
        return marks;
    }
};

TEST_F(CoopHudRoot, TheStripNamesEveryCameraAndMarksBothPlayers) {
    const auto& entries = FindComponent<PartnerLocationController>()->Entries();
    ASSERT_EQ(entries.size(), 6u);
    // Entries count from zero and cameras from one.
    EXPECT_EQ(entries[2]->Owner()->name, "Cam3");
    EXPECT_EQ(entries[2]->GetComponentInChildren<TextController>()->CurrentText(), "CAM3");
    EXPECT_EQ(Marks(), std::pair(std::vector{1}, std::vector{1}));

    PeerAt(4);
    Look(2);
    sync->OnSelfLocationChanged.Raise(2);
    EXPECT_EQ(Marks(), std::pair(std::vector{2}, std::vector{4}));
    EXPECT_EQ(coop->PeerLocationIndex(), 4);

    // A camera that the site lacks marks nothing, and breaks nothing.
    PeerAt(99);
    EXPECT_EQ(Marks().second, std::vector<int>{});
}

TEST_F(CoopHudRoot, TheStripStartsThePartnerOnTheFirstCameraThatTheLevelHas) {
    // The row is switched off before a second strip is spawned, because the entries are made from
    // the table during InitializeAsync. Camera 1 then has no entry at all, and the partner starts
    // on camera 2.
    InGameMasterManager::Instance().CameraLocationMaster->CurrentDatas[0].isEnable = false;
    const auto strip = Spawn(R"({"components": {"PartnerLocationController": {
        "partnerLocationTemplate": "Assets/Mould/InGame/PartnerLocation.mould"}}})",
                             Find("View"))
                           ->GetComponent<PartnerLocationController>();
    Await(strip->InitializeAsync(0));
    ASSERT_EQ(strip->Entries().size(), 5u);
    EXPECT_EQ(strip->PeerLocationIndex(), 2);
    EXPECT_TRUE(strip->FindLocationData(2)->IsPartnerShown());
    EXPECT_FALSE(strip->FindLocationData(1));
}

TEST_F(CoopHudRoot, ACallForHelpLastsFiveSecondsAndTheKeyCannotStartASecond) {
    PressKey(Key::H);
    EXPECT_TRUE(coop->IsHelp());
    EXPECT_TRUE(Shows("View/HelpButton/Calling"));
    EXPECT_FALSE(Find("View/HelpButton")->GetComponent<ButtonEx>()->IsInteractable());
    EXPECT_TRUE(Entry(1)->IsUserHelpShown());
    EXPECT_EQ(log.Count("ヘルプ要求を送信: LocationIndex=1"), 1);

    RunFor(3);
    // Pressed three seconds into the call, this must neither send again nor extend it. Had it
    // restarted the five seconds, the call would last until second 8 and the checks at 5.2 would
    // fail.
    PressKey(Key::H);
    EXPECT_EQ(log.Count("ヘルプ要求を送信"), 1);
    RunFor(2.2f);
    EXPECT_FALSE(coop->IsHelp());
    EXPECT_FALSE(Shows("View/HelpButton/Calling"));
    EXPECT_TRUE(Find("View/HelpButton")->GetComponent<ButtonEx>()->IsInteractable());
    EXPECT_FALSE(Entry(1)->IsUserHelpShown());
    // Only the call ends; the mark for where the player is stays.
    EXPECT_TRUE(Entry(1)->IsUserShown());
}

TEST_F(CoopHudRoot, APartnersSecondCallKeepsTheirMarkCallingUntilFiveSecondsAfterIt) {
    PeerAt(3);
    sync->OnHelpRequestReceived.Raise(3);
    EXPECT_TRUE(Entry(3)->IsPartnerHelpShown());
    RunFor(3);
    // Unlike the local player's key, a repeated call from the partner restarts the time. The first
    // would end at second 5 and the second ends at 8, so the mark is still calling at 7 and gone
    // at 8.2.
    sync->OnHelpRequestReceived.Raise(3);
    RunFor(4);
    EXPECT_TRUE(Entry(3)->IsPartnerHelpShown());
    EXPECT_TRUE(coop->IsPeerRequestingHelp());
    RunFor(1.2f);
    EXPECT_FALSE(Entry(3)->IsPartnerHelpShown());
    EXPECT_FALSE(coop->IsPeerRequestingHelp());
    EXPECT_EQ(coop->PeerHelpLocationIndex(), -1);
    EXPECT_TRUE(Entry(3)->IsPartnerShown());
}

TEST_F(CoopHudRoot, AHudThatGoesWhileBothPlayersCallForHelpLeavesNothingRunning) {
    PeerAt(2);
    sync->OnHelpRequestReceived.Raise(2);
    PressKey(Key::H);
    ASSERT_TRUE(coop->IsHelp());

    StopUpdating();
    coop->Owner()->Destroy();
    Step();
    // Six seconds outlast both five-second calls, so a timer that had survived the HUD would have
    // written its line by now.
    RunFor(6);
    EXPECT_EQ(log.Count("ヘルプ表示を時限で自動消去"), 0);
    PressKey(Key::H);
    // The one request counted is the press made before the HUD was destroyed.
    EXPECT_EQ(log.Count("ヘルプ要求を送信"), 1) << "the key has gone with the HUD";
}

TEST_F(CoopHudRoot, ThePartnersCursorHidesUnderAPopupAndJumpsBackAfterIt) {
    const auto pointer = RectTransform::Of(Find("PointerView/PeerCursor/Pointer"));
    sync->OnPeerCursorPositionReceived.Raise({0.5f, 0.5f}, true);
    EXPECT_TRUE(pointer->Owner()->IsActiveSelf());
    EXPECT_EQ(pointer->AnchoredPosition(), Vector2(0));

    // A cursor on screen glides to the next position.
    sync->OnPeerCursorPositionReceived.Raise({0.75f, 0.25f}, true);
    Step();
    const Vector2 gliding = pointer->AnchoredPosition();
    EXPECT_GT(gliding.x, 0);
    EXPECT_LT(gliding.x, 480);
    RunFor(1);
    // Positions arrive as fractions of the screen and are placed from its centre on a 1920 by 1080
    // layout: (0.75 - 0.5) * 1920 = 480 and (0.25 - 0.5) * 1080 = -270.
    EXPECT_NEAR(pointer->AnchoredPosition().x, 480, 1);
    EXPECT_NEAR(pointer->AnchoredPosition().y, -270, 1);

    ui->OpenPauseMenu(false);
    ASSERT_TRUE(RunUntil([&] { return ui->IsPauseMenuOpen(); }));
    sync->OnPeerCursorPositionReceived.Raise({0.1f, 0.9f}, true);
    EXPECT_FALSE(pointer->Owner()->IsActiveSelf());

    ui->ClosePauseMenu(false);
    ASSERT_TRUE(RunUntil([&] { return !PopupManager::Instance()->IsAnyShowing(); }));
    sync->OnPeerCursorPositionReceived.Raise({0.1f, 0.9f}, true);
    EXPECT_TRUE(pointer->Owner()->IsActiveSelf());
    // No frame has run since the event, so the cursor must have jumped here, (0.1 - 0.5) * 1920 =
    // -768, rather than glided from where it was before the menu.
    EXPECT_NEAR(pointer->AnchoredPosition().x, -768, 1);

    sync->OnPeerCursorPositionReceived.Raise({0.1f, 0.9f}, false);
    EXPECT_FALSE(pointer->Owner()->IsActiveSelf());
}

TEST_F(CoopHudRoot, APartnerWhoIsLostLeavesNoMarkBehind) {
    PeerAt(1);
    sync->OnPeerCursorPositionReceived.Raise({0.3f, 0.3f}, true);
    PeerPresses(MultiReportStatePacket::StateGauging, 0.5f, {100, 0}, 1);
    coop->ShowJointGauge({0.5f, 0.5f}, 1);
    coop->ActivateReportMask(1, 1.5f);
    Step(3);
    // Makes sure that a mark was really on screen, since the checks for hidden marks below would
    // also pass if none had ever appeared.
    ASSERT_TRUE(Shows("PointerView/PeerReport/PeerGauge/GaugeFill"));

    coop->OnPeerDisconnectedUI();
    Step();
    // Both halves of the joint gauge are listed, so the local player's half must go along with the
    // partner's.
    for (const char* mark : {"PointerView/PeerCursor/Pointer", "PointerView/PeerReport/PeerGauge/GaugeFill",
                             "PointerView/PeerReport/PeerMarker", "View/PeerMask/Mask",
                             "PointerView/JointGauge/Pair/Host", "PointerView/JointGauge/Pair/Guest"}) {
        EXPECT_FALSE(Shows(mark)) << mark;
    }
    EXPECT_EQ(Marks().second, std::vector<int>{});
    EXPECT_EQ(coop->PeerLocationIndex(), -1);
}

TEST_F(CoopHudRoot, TheCameraLockOfAnAnomalyHoldsTheCameraButtons) {
    ui->SetMultiCameraLocked("MultiLock_Camera_7", true);
    ui->CameraChange(false);
    RunFor(0.5f);
    EXPECT_EQ(view->LocationIndex(), 1);
    ui->SetMultiCameraLocked("MultiLock_Camera_7", false);
    // The same call that did nothing under the lock now moves from camera 1 to 2, which shows that
    // the lock was what held it.
    ui->CameraChange(false);
    RunFor(0.5f);
    EXPECT_EQ(view->LocationIndex(), 2);
}

// The display type is an argument of the base constructor, so a test that needs another one needs
// its own fixture.
struct ThermographyCoopHud : CoopHudTest {
    ThermographyCoopHud() : CoopHudTest(false, AnomalyDisplayType::Thermography) {}
};

TEST_F(ThermographyCoopHud, TheThermographyPlayersModeButtonShowsAThermometer) {
    const auto icon = Find("View/NightModeButton/Face/Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite, Catalogue::Instance().Load<Sprite>("Assets/UI/Icons/Thermometer.png"));
}

// Counterpart to the test above: the thermometer must not replace the icon for both display types.
TEST_F(CoopHudRoot, TheInfraredPlayersModeButtonKeepsItsMoon) {
    const auto icon = Find("View/NightModeButton/Face/Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->sprite, Catalogue::Instance().Load<Sprite>("Assets/UI/Icons/Moon.png"));
}

}  // namespace
}  // namespace orvale
