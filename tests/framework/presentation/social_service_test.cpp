/*
 * Drives the social service through its callback and its log, first without `Setup` and then after
 * two calls of it.
 */
#include "framework/presentation/social/social_service_manager.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using SocialServiceTest = EngineTest;

TEST_F(SocialServiceTest, RefusesWhatItCannotReportAndNeverClaimsSuccess) {
    auto& social = SocialServiceManager::Instance();
    std::vector<bool> answers;
    const auto note = [&](bool isSuccess) { answers.push_back(isSuccess); };

    EXPECT_TRUE(social.ReportUniqueAchievementAsync("key", note).IsDone());
    social.ReportUniqueAchievementProgressAsync("key", 0.f, note).Result();
    social.ReportUniqueAchievementProgressAsync("key", 5, note).Result();
    social.ReportAchievementProgress("key", int64_t{5}, note);
    // Each of the four reports made before `Setup` has answered exactly once, with false.
    EXPECT_THAT(answers, testing::ElementsAre(false, false, false, false));
    EXPECT_EQ(log.Count("実績の進捗型 'Int32'"), 1);
    EXPECT_EQ(log.Count("型 'Int64' に対応していません"), 1);

    social.Setup(true, false, false, note);
    social.Setup(false, true, true, note);
    social.ReportUniqueAchievementProgressAsync("key", 5, note).Result();
    social.ReportUniqueAchievementProgressAsync("key", 0.5f, note).Result();
    // The same callback went to both `Setup` calls and to the two reports after them, yet the
    // count stays at four: they answer neither true nor false.
    EXPECT_EQ(answers.size(), 4);
    EXPECT_EQ(log.Count("Achievements"), 1);
}

}  // namespace
}  // namespace orvale
