/*
 * Runs the framework from start-up to leaving and checks what is paused, saved and logged on the
 * way. Tests that need other settings or another analytics client put them in place before
 * StartUp, then move time by hand and leave through focus loss, pause or Quit. Results are read
 * from the files in the data folder, from the log or from the fake client.
 */
#include "engine/system/file_system.h"
#include "framework/core/analytics/analytics_app.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/progression/possession_coin_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/state/game_manager.h"
#include "tests/support/framework_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the availability check open until the test completes check, so events can pile up first.
// Each event is stored as its name followed by its parameter keys, without the values.
struct SlowClient : AnalyticsClient {
    Task<AnalyticsStatus> CheckDependenciesAsync() override { return check.GetTask(); }

    void LogEvent(std::string_view name, const AnalyticsData& parameters) override {
        events.emplace_back(name);
        for (const auto& [key, value] : parameters) events.back() += " " + key;
    }

    CompletionSource<AnalyticsStatus> check;
    std::vector<std::string> events;
};

class Lifecycle : public FrameworkTest {
protected:
    // Call it before StartUp, so that the framework meets this client from the beginning.
    SlowClient& UseSlowClient() {
        return static_cast<SlowClient&>(Provide<AnalyticsClient>(std::make_shared<SlowClient>()));
    }
    std::string Read(std::string_view file) const { return FileSystem().Read(dataFolder.Path() / file); }
};

TEST_F(Lifecycle, LeavingInAnyWayCreditsCoinsAndSaves) {
    StartUp();
    const std::function<void()> ways[] = {[] { World::Instance().NotifyFocus(false); },
                                          [] { World::Instance().NotifyPause(true); }, [&] { runtime->Quit(); }};
    for (int count = 1; const auto& leave : ways) {
        // Each round earns one coin and runs 4 x 0.25 = 1 second, so both saved numbers equal the
        // round, 1 to 3.
        PossessionCoinManager::Instance().AddEarnedCoin(1);
        Step(4, 0.25f);
        leave();
        // Earned coins must reach PossessionCoin by leaving alone, since nothing else here credits
        // them. Doubled braces are fmt's escape for single ones.
        EXPECT_EQ(Read("savedata.dat"),
                  fmt::format("{{\n  \"PossessionCoin\": \"{0}\",\n  \"TotalTime\": \"{0}\"\n}}", count++));
    }
    const std::string events = Read("analytics.jsonl");
    EXPECT_EQ(std::ranges::count(events, '\n'), 3);
    EXPECT_THAT(
        events,
        testing::EndsWith(
            R"("event":"end_event","parameters":{"user_id":"","total_time":"3","total_play_time":"3","play_time":"0"}})"
            "\n"));
}

TEST_F(Lifecycle, SwitchingAPauseOffLiftsIt) {
    StartUp();
    const GameManager& game = GameManager::Instance();
    World::Instance().NotifyFocus(false);
    EXPECT_TRUE(game.IsPause());
    AppLifecycleManager::SetEnableFocusPause(false);
    // With focus pausing now off, the same notification must clear the earlier pause instead of
    // leaving the game stuck in it.
    World::Instance().NotifyFocus(false);
    EXPECT_FALSE(game.IsPause());

    World::Instance().NotifyPause(true);
    EXPECT_TRUE(game.IsPause());
    World::Instance().NotifyPause(false);
    EXPECT_FALSE(game.IsPause());
}

TEST_F(Lifecycle, BrokenSettingsAreNamedAndTriedAgain) {
    WriteSettings(R"("noSuchField": 1)");
    EXPECT_THROW(StartUp(), MissingObject);
    EXPECT_EQ(log.Count("noSuchField"), 1);
    EXPECT_EQ(log.Count("ファイルは存在するが、設定ファイルの読み込みに失敗しました。"), 1);

    // The failed read is not kept: the next access in the same run reads the new text. Of two
    // entries for one language the first wins, and a language without an entry gives no font.
    WriteSettings(R"("languageFontSettings": [{"language": "En", "fontAsset": {"language": "first"}},
                                              {"language": "En", "fontAsset": {"language": "second"}}])");
    EXPECT_EQ(ProjectSettings::Instance().Settings()->GetFontAsset(LanguageType::En)->language, "first");
    EXPECT_FALSE(ProjectSettings::Instance().Settings()->GetFontAsset(LanguageType::Ko));
}

TEST_F(Lifecycle, EventsWaitForTheClientsCheck) {
    SlowClient& client = UseSlowClient();
    WriteSettings(R"("logIntervalSeconds": 2)");
    StartUp();
    AnalyticsManager::Instance()->SetScheduleCustomCallback([](AnalyticsData data) {
        data["floor"] = "3";
        return data;
    });
    // One interval of 2 seconds has passed, yet nothing may reach the client while its check is
    // open.
    RunFor(3);
    EXPECT_THAT(client.events, IsEmpty());

    client.check.SetResult(AnalyticsStatus::Available);
    RunFor(2);
    const char* summary = "summary_event user_id total_play_time resume_id resume_time floor";
    // After 3 + 2 = 5 seconds the intervals at 2 and 4 are over, hence two summaries behind the
    // start event. The floor key from the custom callback appears in the summaries only.
    EXPECT_THAT(client.events, ElementsAre("start_event user_id system_memory quality_level", summary, summary));
}

TEST_F(Lifecycle, ACheckThatFailsCountsAsUnavailable) {
    SlowClient& client = UseSlowClient();
    StartUp();
    const auto isAvailable = AnalyticsApp::Instance()->IsAvailableAsync();
    client.check.SetException(std::make_exception_ptr(std::runtime_error("no answer")));
    // The exception ends as a plain false for whoever waits, and is logged once.
    EXPECT_FALSE(Await(isAvailable));
    runtime->Quit();
    EXPECT_THAT(client.events, IsEmpty());
    EXPECT_EQ(log.Count("[Framework | AnalyticsApp]"), 1);
}

TEST_F(Lifecycle, NoEventIsRecordedWhenTheSettingsSaySo) {
    WriteSettings(R"("isEnabledLog": false, "logIntervalSeconds": 1)");
    StartUp();
    // Two intervals and a Quit would otherwise give events to write.
    RunFor(2);
    runtime->Quit();
    EXPECT_EQ(Read("analytics.jsonl"), "");
}

}  // namespace
}  // namespace orvale
