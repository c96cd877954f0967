#include "engine/ui/pointer/inspection.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "tests/game/coop/coop_hud_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

using State = MultiReportStatePacket;

/// The co-op HUD over the farmhouse's first camera, in one language, with everything of the partner's that it shows.
struct CoopHudLook : CoopHudTest, testing::WithParamInterface<std::pair<LanguageType, const char*>> {
    CoopHudLook() : CoopHudTest(false, AnomalyDisplayType::Infrared, GetParam().first) {}

    std::string Reference(std::string_view picture) const { return fmt::format("{}_{}", picture, GetParam().second); }

    TestScreen screen;
};

/// The partner points, holds on the low table and calls for help, while both hold on another anomaly.
TEST_P(CoopHudLook, WhatThePartnerDoes) {
    PeerAt(1);
    sync->OnHelpRequestReceived.Raise(1);
    sync->OnPeerCursorPositionReceived.Raise({0.6f, 0.36f}, true);
    PeerPresses(State::StateGauging, 0.7f, {101.6f, -1.4f}, 1);
    coop->ShowJointGauge({0.23f, 0.3f}, 1);
    coop->UpdateJointGauge(0.3f, 0.15f, 0.5f);
    Step(20);
    sync->OnPeerCursorPositionReceived.Raise({0.62f, 0.38f}, true);
    PeerPresses(State::StateGauging, 0.7f, {101.6f, -1.4f}, 1);
    Step(10);
    EXPECT_TRUE(LooksLike(screen.Capture({640, 360}), Reference("coop_hud")));
}

/// The partner's report is being judged, then found correct; meanwhile an anomaly holds this player's controls.
TEST_P(CoopHudLook, WhatThePartnerReported) {
    PeerPresses(State::StateReporting, 1, {101.6f, -1.4f}, 1);
    MultiAnomalySync::ShowPeerReportNotice(35023_text, 1);
    coop->ActivateReportMask(1, 1.5f);
    coop->SetLockOverlayShown(true);
    coop->OnHelpButton();
    RunFor(1.4f);
    EXPECT_TRUE(LooksLike(screen.Capture({640, 360}), Reference("coop_hud_report")));
}

TEST_F(CoopHudTest, EveryMarkOfThePartnersFitsInEveryLanguage) {
    PeerPresses(State::StateReporting, 1, {100, 0}, 1);
    sync->OnPeerCursorPositionReceived.Raise({0.6f, 0.4f}, true);
    coop->ActivateReportMask(1, 10);
    coop->SetLockOverlayShown(true);
    coop->ShowJointGauge({0.3f, 0.3f}, 1);
    coop->UpdateJointGauge(0.2f, 0.2f, 0.5f);
    coop->OnHelpButton();
    RunFor(1);
    for (const LanguageType language : LocalizationManager::SupportedTypes) {
        LocalizationManager::Instance().SetLanguage(language);
        Step();
        const auto texts = InspectUi().texts;
        EXPECT_GE(texts.size(), 16u);
        for (const auto& shown : texts) EXPECT_FALSE(shown.overflows || !shown.missingGlyphs.empty()) << shown.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CoopHudLook,
                         testing::Values(std::pair(LanguageType::Ja, "ja"), std::pair(LanguageType::En, "en"),
                                         std::pair(LanguageType::Th, "th")),
                         [](const auto& language) { return std::string(language.param.second); });

}  // namespace
}  // namespace orvale
