/*
 * Checks the comma-separated text that carries a shift's verdict, both as it is written and as it
 * is read back, including texts that are cut short or hold no numbers.
 */
#include "game/coop/ingame/end_result_payload.h"

#include "tests/game/game_test.h"

namespace orvale {
namespace {

class EndResultPayload : public GameTest {};

TEST_F(EndResultPayload, CarriesTheVerdictInSixFields) {
    const MultiGameSync::Verdict lostPower{
        .isSuccess = false, .isFalseReport = true, .falseReportCount = 5, .gameTime = 3.5f};
    // The order is success, reason, false report, number of false reports, time and anomaly time
    // limit.
    EXPECT_EQ(BuildEndResultPayload(lostPower, lostPower.Reason()), "0,3,1,5,3.5,0");

    const MultiGameSync::Verdict survived{.isSuccess = true, .gameTime = 5};
    const MultiGameEndPacket read = ParseEndResultPayload(BuildEndResultPayload(survived, survived.Reason()));
    EXPECT_TRUE(read.IsSuccess);
    EXPECT_EQ(read.Reason, MultiGameSync::ReasonSuccess);
    EXPECT_FALSE(read.IsFalseReport);
    EXPECT_EQ(read.GameTime, 5);
    EXPECT_FALSE(read.HasAuthoritativeSnapshot);

    // A seventh field is ignored.
    const MultiGameEndPacket timedOut = ParseEndResultPayload("0,2,0,0,1.25,1,extra");
    EXPECT_EQ(timedOut.Reason, MultiGameSync::ReasonAnomalyTimeLimit);
    EXPECT_EQ(timedOut.GameTime, 1.25f);
    EXPECT_TRUE(timedOut.IsAnomalyTimeLimit);
}

TEST_F(EndResultPayload, ATextThatCannotBeReadIsAFailureWithNothingInIt) {
    for (const std::string payload : {"", "1,0,0,0,5", "1,x,0,y,z,0", "1,300,0,-2,nan?,0"}) {
        const MultiGameEndPacket read = ParseEndResultPayload(payload);
        // Length tells the cases apart: "1,0,0,0,5" has nine characters and only five fields, so
        // even its success is dropped. The last two have six fields and keep their leading 1,
        // while the unreadable fields become zero.
        EXPECT_EQ(read.IsSuccess, payload.starts_with("1,") && payload.size() > 10) << payload;
        EXPECT_EQ(read.Reason, 0) << payload;
        EXPECT_EQ(read.GameTime, 0) << payload;
        EXPECT_FALSE(read.HasAuthoritativeSnapshot) << payload;
    }
    EXPECT_EQ(log.Count("終了結果ペイロードが空"), 1);
    EXPECT_EQ(log.Count("終了結果ペイロードが不正"), 1);
}

}  // namespace
}  // namespace orvale
