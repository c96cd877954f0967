/*
 * Checks how the host's end-of-shift packet becomes the lists of unresolved and reported
 * anomalies. Both tests read one packet whose lists belong together by index but differ in length,
 * so that the missing entries show their defaults.
 */
#include "game/coop/ingame/host_state.h"

#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/master_manager.h"
#include "tests/game/game_test.h"

namespace orvale {
namespace {

/// On the farmhouse's co-op tables, which name its cameras.
class HostState : public GameTest {
protected:
    HostState() {
        Await(MasterManager::Instance().LoadMasters());
        // Setup picks the mode, site and level, and so has to come before the tables are loaded.
        InGameMasterManager::Instance().Setup({.mode = InGameMode::Multi, .groupId = 100001, .difficultylevel = 10});
        Await(InGameMasterManager::Instance().LoadMasters());
    }

    static std::string Camera(int index) { return InGameMasterManager::Instance().GetLocationName(index, true); }
};

MultiGameEndPacket FiveLeftTwoReported() {
    MultiGameEndPacket packet;
    packet.UnreportedAnomalyIds = {1, 2, 3, 4, 5};
    packet.UnreportedDescriptionRawTextIds = {101, 102, 103, 104};
    packet.UnreportedLocationIndices = {1, 2};
    packet.ReportedAnomalyIds = {7, 8};
    packet.ReportedSalaryBonusIds = {3, 4};
    packet.ReportedAnomalyReportingMs = {9'000};
    packet.ReportedAnomalyReporterFlags = {0, 1};
    return packet;
}

TEST_F(HostState, TheUnresolvedAreTheFirstOnesInTheHostsOrderAndShortListsGiveZero) {
    const MultiGameEndPacket packet = FiveLeftTwoReported();
    // Zero and below mean no limit, and a limit of 9 cannot give more than the five there are.
    for (const auto& [maxCount, expected] : {std::pair{3, 3u}, {0, 5u}, {-1, 5u}, {9, 5u}}) {
        // Qualified because the fixture has the same name and would be found first inside a test.
        EXPECT_EQ(orvale::HostState::BuildUnresolvedAnomalys(packet, maxCount).size(), expected) << maxCount;
    }
    const auto unresolved = orvale::HostState::BuildUnresolvedAnomalys(packet, 0);
    EXPECT_EQ(unresolved[0].description, "<101>");
    EXPECT_EQ(unresolved[1].locationName, Camera(2));
    // The fifth anomaly lies beyond the four descriptions and the two locations, so both fall back
    // to id 0.
    EXPECT_EQ(unresolved[4].description, "<0>");
    EXPECT_EQ(unresolved[4].locationName, Camera(0));
}

TEST_F(HostState, TheGuestsOwnReportsAreKeptApartInTheHostsOrder) {
    std::vector<AnomalyData> mine;
    // The flags are {0, 1}: only the second report, id 8, is also copied into `mine`, while `all`
    // keeps both. Its time is missing from the packet and reads as 0.
    const auto all = orvale::HostState::BuildReportedAnomalys(FiveLeftTwoReported(), mine);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].reportAnomalyId, 7);
    EXPECT_EQ(all[0].reportingMillisecond, 9'000);
    EXPECT_EQ(all[1].reportingMillisecond, 0);
    EXPECT_EQ(all[1].salaryBonusId, 4);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].reportAnomalyId, 8);
}

}  // namespace
}  // namespace orvale
