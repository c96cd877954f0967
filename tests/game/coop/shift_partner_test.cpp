/*
 * Checks who may say what in a shift and how one player's reports appear to the other. Packets
 * that only the host may send are refused from a guest, and a stranger to the lobby is refused
 * everything tried here, each refusal leaving one log line with the packet type and the sender.
 * The report tests send a request or a result as the partner and then compare the moment before
 * the message appears with the moment after. Power and the camera mask must change with that
 * message and not earlier.
 */
#include <fmt/format.h>

#include "framework/core/state/game_manager.h"
#include "framework/p2p/eos_p2p_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/coop/hud/peer_report_mask_controller.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/packets/player_packets.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "tests/game/coop/coop_shift_test.h"

namespace orvale {
namespace {

// The start of the log line for a refused packet. The tests add the type and the sender to it, so
// each refusal can be counted on its own.
constexpr const char* Refused = "送信元が不正なパケットを破棄";

// Each call builds fresh packets, so the test can send one set and walk through a second just to
// read the types. The values set here would leave visible traces if a packet got through, such as
// a power count of 3.
std::vector<std::unique_ptr<P2PPacket>> PacketsOfTheHost() {
    std::vector<std::unique_ptr<P2PPacket>> packets;
    // The vector keeps ownership. The cast reference is used only to fill in the fields, and it
    // stays valid when the vector grows because the packet itself does not move.
    auto& selection = static_cast<MultiAnomalySelectPacket&>(*packets.emplace_back(new MultiAnomalySelectPacket()));
    selection.AnomalyId = 100101;
    packets.emplace_back(new MultiReportResultPacket());
    packets.emplace_back(new MultiCoopReportCompletePacket());
    packets.emplace_back(new MultiGameEndPacket());
    packets.emplace_back(new MultiGameStateResponsePacket());
    packets.emplace_back(new MultiHostRetirePacket());
    auto& snapshot = static_cast<MultiHostSnapshotPacket&>(*packets.emplace_back(new MultiHostSnapshotPacket()));
    snapshot.Seq = 1;
    snapshot.CanUsePowerCount = 3;
    return packets;
}

TEST_F(CoopShiftTest, WhatTheHostAloneMaySayIsHeardFromNoOneElseAndNothingFromAStranger) {
    // This side is the host, so the partner is the guest and has no right to any of these packets.
    EnterAsHost();
    RunFor(1);
    const ProductUserId stranger{"stranger"};
    const auto p2p = EOSP2PManager::Instance();
    for (const auto& packet : PacketsOfTheHost()) {
        PartnerSends(*packet);
        // The stranger has no link to send over, so its packets go straight into the dispatcher
        // under its id.
        p2p->Dispatcher().Dispatch(stranger, *packet);
    }
    // What any member may say, a stranger may not.
    MultiPausePacket pause;
    pause.IsOpen = true;
    p2p->Dispatcher().Dispatch(stranger, pause);
    MultiReportRequestPacket request;
    request.LocationIndex = 1;
    p2p->Dispatcher().Dispatch(stranger, request);
    // Long enough for a false result that got through to have cost power.
    RunFor(2.5f);

    for (const auto& packet : PacketsOfTheHost()) {
        const uint8_t type = packet->PacketType();
        // Exactly one line for each type and sender: none would mean the packet was let in, two
        // that it was handled twice. The type is streamed as an int because a uint8_t would print
        // as a character.
        EXPECT_EQ(log.Count(fmt::format("{}: PacketType={}, from={}", Refused, type, partnerId)), 1) << int{type};
        EXPECT_EQ(log.Count(fmt::format("{}: PacketType={}, from={}", Refused, type, stranger)), 1) << int{type};
    }
    for (const uint8_t type : {pause.PacketType(), request.PacketType()})
        EXPECT_EQ(log.Count(fmt::format("{}: PacketType={}, from={}", Refused, type, stranger)), 1) << int{type};
    EXPECT_EQ(log.Count("ホスト判定"), 0);
    EXPECT_TRUE(IsPlaying());
    EXPECT_EQ(InGameUIManager::Instance()->CanUsePowerCount(), 0);
}

TEST_F(CoopShiftTest, TheHostSpendsPowerForTheGuestsFalseReportAndTellsOfItOnceTheGuestHasSeenIt) {
    EnterAsHost();
    // The messages are matched by their English text.
    LocalizationManager::Instance().SetLanguage(LanguageType::En);
    RunFor(1);
    const auto hud = InGameUIManager::Instance();
    MultiReportRequestPacket request;
    request.LocationIndex = 9;
    PartnerSends(request);
    RunFor(1.5f);
    // The request has been judged by now, but neither the cost nor the message may show before the
    // guest has seen the outcome on its own screen.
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
    // The host is named as the reporter, so the guest treats this as its partner's report and not
    // as the answer to one of its own.
    result.ReporterIdString = partnerId.text;
    PartnerSends(result);
    RunFor(1.5f);
    const auto mask = FindComponent<PeerReportMaskController>();
    // The mask has to wait for the message as well. Shown at once, it would give the outcome away
    // early.
    EXPECT_FALSE(mask->IsActive());

    EXPECT_TRUE(RunUntil([] { return Says("Your partner reported the anomaly at CAM1"); }));
    EXPECT_TRUE(mask->IsActive());
    EXPECT_EQ(InGameUIManager::Instance()->CanUsePowerCount(), 0) << "the guest takes its power from the host";
}

}  // namespace
}  // namespace orvale
