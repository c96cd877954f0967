#include "framework/presentation/localization/localization_manager.h"
#include "game/coop/hud/peer_report_mask_controller.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "tests/game/coop/coop_shift_test.h"

namespace orvale {
namespace {

TEST_F(CoopShiftTest, TheHostSpendsPowerForTheGuestsFalseReportAndTellsOfItOnceTheGuestHasSeenIt) {
    EnterAsHost();
    LocalizationManager::Instance().SetLanguage(LanguageType::En);
    RunFor(1);
    const auto hud = InGameUIManager::Instance();
    MultiReportRequestPacket request;
    request.LocationIndex = 9;
    PartnerSends(request);
    RunFor(1.5f);
    EXPECT_EQ(hud->CanUsePowerCount(), 0);
    EXPECT_FALSE(Says("report at CAM 9 was false"));

    // A number that the site lacks still reads as a camera, and a false report masks nothing.
    EXPECT_TRUE(RunUntil([] { return Says("report at CAM 9 was false"); }));
    EXPECT_EQ(hud->CanUsePowerCount(), 1);
    EXPECT_FALSE(FindComponent<PeerReportMaskController>()->IsActive());
}

TEST_F(CoopShiftTest, AGuestSeesTheHostsCorrectReportWithItsCameraNamedAndMasked) {
    EnterAsGuest();
    LocalizationManager::Instance().SetLanguage(LanguageType::En);
    RunFor(1);
    MultiReportResultPacket result;
    result.ReportAnomalyId = 100101;
    result.IsSuccess = true;
    result.LocationIndex = 1;
    result.ReporterIdString = partnerId.text;
    PartnerSends(result);
    RunFor(1.5f);
    const auto mask = FindComponent<PeerReportMaskController>();
    EXPECT_FALSE(mask->IsActive());

    EXPECT_TRUE(RunUntil([] { return Says("Your partner reported the anomaly at CAM1"); }));
    EXPECT_TRUE(mask->IsActive());
    EXPECT_EQ(InGameUIManager::Instance()->CanUsePowerCount(), 0) << "the guest takes its power from the host";
}

}  // namespace
}  // namespace orvale
