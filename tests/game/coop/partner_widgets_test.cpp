/*
 * Checks the HUD widgets that show a partner's actions: the hold gauge and marker, the joint
 * gauge, the report mask and the lock overlay. Each test feeds a partner's press or a call on the
 * co-op object, moves the view between cameras, lets time pass, and then looks at what is visible
 * and where. Most widgets belong to one camera, so visibility depends on the camera being looked
 * at as well as on the widget's own state and timer. Expected positions are pixels of a 1920 by
 * 1080 screen whose y axis points up.
 */
#include <limits>

#include "game/coop/hud/multi_world_anchor_ui.h"
#include "tests/game/coop/coop_hud_test.h"

namespace orvale {
namespace {

using State = MultiReportStatePacket;

struct PartnerWidgets : CoopHudTest {
    // The default point is one unit right of and one below the middle of the camera's room, off
    // centre on both axes so that a swapped or flipped axis shows.
    void PartnerHolds(float progress, int camera, Vector2 fromCentre = {1, -1}) {
        PeerPresses(State::StateGauging, progress, WorldPointOfCamera(camera, fromCentre), camera);
    }

    // This is the gauge both players fill together; the partner's own hold is shown by the
    // controller below.
    Ref<CooperativeReportGaugeController> gauge() const { return coop->CoopReportGauge(); }
    Ref<PeerReportController> report() const { return FindComponent<PeerReportController>(); }

    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
};

TEST_F(PartnerWidgets, APartnersHoldShowsOnlyOnItsCameraAtItsPointUntilItGoesStale) {
    PartnerHolds(0.4f, 2);
    Step(5);
    EXPECT_FALSE(Shows("PointerView/PeerReport/PeerGauge/GaugeFill"));

    // No new press is sent: the hold that arrived while another camera was in view must have been
    // kept.
    Look(2);
    Step(30);
    ASSERT_TRUE(Shows("PointerView/PeerReport/PeerGauge/GaugeFill"));
    EXPECT_NEAR(report()->Progress(), 0.4f, 0.01f);
    // One unit right of the room's middle and one below is 100 pixels each way from the screen's centre.
    const Vector2 centre = ScreenCentre("PointerView/PeerReport/PeerGauge");
    // 960 + 100 = 1060 across and 540 - 100 = 440 up.
    EXPECT_NEAR(centre.x, 1060, 1);
    EXPECT_NEAR(centre.y, 440, 1);

    // The partner has been silent since its single press, so the 35 steps above count toward the
    // time limit too.
    RunFor(3.5f);
    EXPECT_FALSE(Shows("PointerView/PeerReport/PeerGauge/GaugeFill"));
    EXPECT_EQ(report()->State(), State::StateNone);
}

TEST_F(PartnerWidgets, AReportBeingJudgedMarksItsPointAndAlsoGoesAfterFourSilentSeconds) {
    // The test begins on camera 1, so the marker shows without a change of view, and the point
    // lies at the middle of the screen.
    PeerPresses(State::StateReporting, 1, {100, 0}, 1);
    EXPECT_TRUE(Shows("PointerView/PeerReport/PeerMarker"));
    EXPECT_FALSE(Shows("PointerView/PeerReport/PeerGauge/GaugeFill"));
    EXPECT_NEAR(ScreenCentre("PointerView/PeerReport/PeerMarker").x, 960, 1);

    Look(3);
    EXPECT_FALSE(Shows("PointerView/PeerReport/PeerMarker"));
    // Coming back within the time limit shows the marker again without another press.
    Look(1);
    EXPECT_TRUE(Shows("PointerView/PeerReport/PeerMarker"));
    RunFor(4.1f);
    EXPECT_FALSE(Shows("PointerView/PeerReport/PeerMarker"));
}

TEST_F(PartnerWidgets, WhatThePartnerSendsCannotPutAWidgetOffScreenOrBreakIt) {
    const Rect screen{0, 0, 1920, 1080};
    // Both points are finite but far outside the room, one of them too far for any sensible pixel
    // position.
    for (const Vector2& far : {Vector2(1e30f, -1e30f), Vector2(-5000, 9000)}) {
        PeerPresses(State::StateReporting, 1, far, 1);
        const Rect marker = RectTransform::Of(Find("PointerView/PeerReport/PeerMarker"))->ScreenRect();
        // One pixel is taken off the upper corner so that a marker flush with the right or top
        // edge still counts as inside.
        EXPECT_TRUE(screen.Contains(marker.Min()) && screen.Contains(marker.Max() - Vector2(1))) << far.x;
    }

    const Vector2 before = ScreenCentre("PointerView/PeerReport/PeerMarker");
    // A point that isn't a number can't be clamped, so the marker stays where the last valid press
    // put it.
    PeerPresses(State::StateReporting, 1, {NaN, NaN}, 1);
    EXPECT_EQ(ScreenCentre("PointerView/PeerReport/PeerMarker"), before);

    // A progress that isn't a number counts as an empty gauge; it must not spread into the
    // smoothed value.
    PartnerHolds(NaN, 1);
    RunFor(1);
    EXPECT_NEAR(report()->Progress(), 0, 1e-3f);
    // 200 is no known state: it is read as no report at all, which also takes the marker away.
    PeerPresses(200, 0, {100, 0}, 1);
    EXPECT_EQ(report()->State(), State::StateNone);
    EXPECT_FALSE(Shows("PointerView/PeerReport/PeerMarker"));
}

TEST_F(PartnerWidgets, EachGaugeThatHasAnythingInItShowsAtLeastASliver) {
    const auto& joint = *gauge();
    // Anything above zero is drawn as 0.12 + 0.88 * value, so 0.5 gives 0.56 and 1e-6 gives 0.12.
    // Zero stays empty, 7 is cut to 1, and negative values and NaN become 0.
    for (const auto [value, fill] :
         {std::pair{0.f, 0.f}, {1e-6f, 0.12f}, {0.5f, 0.56f}, {1.f, 1.f}, {7.f, 1.f}, {-1.f, 0.f}, {NaN, 0.f}}) {
        EXPECT_NEAR(joint.ToVisibleFill(value), fill, 1e-5f) << value;
    }

    coop->ShowJointGauge({0.5f, 0.5f}, 1);
    // The host's 0.25 counts as half of its own gauge, and 0.12 + 0.88 * 0.5 = 0.56. The guest's 0
    // must not get the sliver.
    coop->UpdateJointGauge(0.25f, 0, 0);
    RunFor(2);
    EXPECT_NEAR(gauge()->HostFill(), 0.56f, 0.01f);
    EXPECT_EQ(gauge()->GuestFill(), 0);
}

TEST_F(PartnerWidgets, OnTheGuestsSideTheHostsGaugeAlwaysShowsAndItsOwnOnlyWhileItTakesPart) {
    coop->SetJointGaugeEnabled(false);
    // The point is a fraction of the screen and the second argument is the camera, so nothing
    // shows until camera 2 is in view.
    coop->ShowJointGauge({0.25f, 0.75f}, 2);
    Step();
    EXPECT_FALSE(Shows("PointerView/JointGauge/Pair/Host"));

    Look(2);
    Step();
    EXPECT_TRUE(Shows("PointerView/JointGauge/Pair/Host"));
    EXPECT_FALSE(Shows("PointerView/JointGauge/Pair/Guest"));
    // Taking part changes only the guest's gauge; the host's was already showing.
    coop->SetJointGaugeEnabled(true);
    Step();
    EXPECT_TRUE(Shows("PointerView/JointGauge/Pair/Guest"));

    // Above the finger that began it.
    const Vector2 pair = ScreenCentre("PointerView/JointGauge/Pair");
    // 0.25 * 1920 = 480 and 0.75 * 1080 = 810, with the pair lifted 150 pixels above that point.
    EXPECT_NEAR(pair.x, 480, 1);
    EXPECT_NEAR(pair.y, 810 + 150, 1);

    coop->ResetJointGauge();
    Step();
    EXPECT_FALSE(Shows("PointerView/JointGauge/Pair/Host"));
    EXPECT_FALSE(gauge()->IsActive());
}

TEST_F(PartnerWidgets, AGaugeAtTheCornerStaysInsideItsParentAndOneWiderThanItIsCentred) {
    const auto parent = Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "Frame", "components": {
        "RectTransform": {"size": [400, 200]}}, "children": [
        {"name": "Small", "components": {"RectTransform": {"size": [100, 50]}}},
        {"name": "Wide", "components": {"RectTransform": {"size": [500, 50]}}}]}]})");
    const auto small = RectTransform::Of(parent->Find("Frame/Small"));
    const auto wide = RectTransform::Of(parent->Find("Frame/Wide"));
    // The room to move is half the difference in size: (400 - 100) / 2 = 150 across and (200 - 50)
    // / 2 = 75 up or down.
    EXPECT_EQ(MultiWorldAnchorUi::ClampInsideParent(*small, {900, -900}), Vector2(150, -75));
    EXPECT_EQ(MultiWorldAnchorUi::ClampInsideParent(*small, {10, 20}), Vector2(10, 20));
    // (400 - 500) / 2 is negative and leaves no valid range, so x becomes 0 while y is still
    // limited to 75.
    EXPECT_EQ(MultiWorldAnchorUi::ClampInsideParent(*wide, {900, 900}), Vector2(0, 75));
}

TEST_F(PartnerWidgets, TheMaskCoversOnlyItsCameraAndCountsDownEvenWhereNobodyLooks) {
    coop->ActivateReportMask(2, 1.5f);
    EXPECT_FALSE(Shows("View/PeerMask/Mask"));
    Look(2);
    Step();
    EXPECT_TRUE(Shows("View/PeerMask/Mask"));
    EXPECT_TRUE(Find("View/PeerMask/Mask/Words")->GetComponent<Text>()->IsEnabled());
    RunFor(1.5f);
    EXPECT_FALSE(Shows("View/PeerMask/Mask"));

    const auto mask = FindComponent<PeerReportMaskController>();
    // Camera 0 isn't the one in view, so the mask stays hidden, yet its one second must still run
    // out.
    mask->Activate(0, 1);
    Step();
    EXPECT_FALSE(Shows("View/PeerMask/Mask"));
    EXPECT_TRUE(mask->IsActive());
    RunFor(1.1f);
    EXPECT_FALSE(mask->IsActive());
}

TEST_F(PartnerWidgets, TheLockOverlayTearsItsMessageOnceAndLeavesTheControlsReachable) {
    coop->SetLockOverlayShown(true);
    EXPECT_TRUE(coop->MultiLockOverlay()->IsShowing());
    EXPECT_TRUE(Shows("View/LockOverlay/Overlay"));
    const auto message = Find("View/LockOverlay/Overlay/Sign/Message");
    const auto glitch = message->GetComponent<TextGlitchController>();
    const auto text = message->GetComponent<Text>();
    // A character counts as torn when its pose is moved from its resting place, so this reads the
    // text itself and not the effect's own flag.
    const auto isTorn = [&] {
        for (int character = 0; character < text->CharacterCount(); ++character) {
            if (text->Pose(character).offset != Vector2(0)) return true;
        }
        return false;
    };
    Step(3);
    EXPECT_TRUE(glitch->IsPlaying());
    EXPECT_TRUE(isTorn());
    // The effect plays once: within a second it has stopped and every character is back in place,
    // although the overlay is still shown.
    RunFor(1);
    EXPECT_FALSE(glitch->IsPlaying());
    EXPECT_FALSE(isTorn());

    // The locked player must still be able to call for help through it.
    Click(ScreenCentre("View/HelpButton"));
    EXPECT_TRUE(coop->IsHelp());

    coop->SetLockOverlayShown(false);
    EXPECT_FALSE(Shows("View/LockOverlay/Overlay"));
    EXPECT_FALSE(coop->MultiLockOverlay()->IsShowing());
}

}  // namespace
}  // namespace orvale
