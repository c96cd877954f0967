#include "engine/tasks/wait.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/tasks/frame_delay_helper.h"
#include "framework/core/tasks/task_ex.h"
#include "framework/core/time/date_util.h"
#include "framework/core/time/time_manager.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Timers : public EngineTest {
protected:
    Timers() {
        timers.Setup();
        StartMain();
    }

    void StartMain() {
        timers.PreparationAsync("Main", 6, 360'000).Forget();
        timers.Start("Main");
    }

    TimeManager& timers = TimeManager::Instance();
};

TEST_F(Timers, SpreadGameHoursOverTheirRealLength) {
    const auto reached = timers.WaitGameMilliseconds("Main", 90'000);
    Step(5, 0.25f);
    EXPECT_FALSE(reached.IsDone());
    Step(1, 0.25f);
    Step(1, 0);
    EXPECT_TRUE(reached.IsDone());
    EXPECT_EQ(timers.GetRealMilliseconds("Main"), 1500);
    EXPECT_EQ(timers.GetFormattedGameTime("Main"), "00:01:30");
    EXPECT_EQ(TimeManager::FormatMilliseconds(25 * 3'600'000 + 5000), "01:00:05");

    timers.SetElapsedRealMilliseconds("Main", 251);
    EXPECT_EQ(timers.GetRealMilliseconds("Main"), 250);

    timers.SetElapsedRealMilliseconds("Main", 359'875);
    Step(3, 0.25f);
    EXPECT_EQ(timers.GetRealMilliseconds("Main"), 360'125);
}

TEST_F(Timers, StandStillWhilePausedOrWhileThePlayerIsAway) {
    const std::function<void(bool)> pauses[] = {
        [&](bool isOn) { timers.WholePause("Menu", isOn); },
        [&](bool isOn) { timers.IndividualPause("Main", "Menu", isOn); },
        [](bool isOn) { GameManager::Instance().Pause("AppFocused", isOn); },
        [](bool isOn) { GameManager::Instance().Pause("AppPaused", isOn); },
    };
    GameManager::Instance().Pause("AnyPopup", true);
    for (int expected = 250; const auto& pause : pauses) {
        pause(true);
        Step(3, 0.25f);
        pause(false);
        Step(1, 0.25f);
        EXPECT_EQ(timers.GetRealMilliseconds("Main"), std::exchange(expected, expected + 250));
    }
    EXPECT_EQ(log.Count("[Framework | GameTimeManager]</color> WholePause: isPause: Menu -> True"), 1);
    EXPECT_EQ(log.Count("[Framework | TimeController-Main]</color> isPause: Menu -> False"), 1);
}

TEST_F(Timers, RunAtTheSameSpeedAfterASecondSetup) {
    timers.Setup();
    StartMain();
    Step(4, 0.25f);
    EXPECT_EQ(timers.GetRealMilliseconds("Main"), 1000);
}

TEST_F(Timers, LeaveTheTableAPassAfterTheyStop) {
    Step();
    timers.Stop("Main");
    EXPECT_EQ(timers.GetRealMilliseconds("Main"), 0);
    EXPECT_EQ(log.Count("key is not used: Main"), 0);
    Step();
    timers.Start("Main");
    EXPECT_EQ(log.Count("key is not used: Main"), 1);
    EXPECT_EQ(log.Count("タイマー: Mainが存在しません"), 1);
}

TEST(TimerCallbacks, FireOnceAnUpdateAndStepFromTheValueAtFiring) {
    std::vector<std::pair<int, int>> firings;
    TimeController timer("Main");
    timer.Prepare(0, 0);
    timer.AddThresholdCallback(
        {TimeType::Game, 1000, [&](int value, int count) { firings.emplace_back(value, count); }, 2});
    timer.Start();
    for (const float seconds : {0.5f, 2.f, 0.75f, 0.25f, 9.f}) timer.Update(seconds);
    EXPECT_THAT(firings, ElementsAre(Pair(2500, 1), Pair(3500, 2)));
}

using Dates = EngineTest;

TEST_F(Dates, AreWrittenAsTheLanguageWritesThem) {
    std::tm localNoon{.tm_hour = 12, .tm_mday = 9, .tm_mon = 2, .tm_year = 131};
    clock->SetUtcAtStart(std::chrono::system_clock::from_time_t(std::mktime(&localNoon)));
    EXPECT_EQ(DateUtil::GetTodayString(LanguageType::Ja), "2031/03/09");
    EXPECT_EQ(DateUtil::GetTodayString(LanguageType::Th), "2031/03/09");
    EXPECT_EQ(DateUtil::GetTodayString(LanguageType::En), "3/9/2031");
    EXPECT_EQ(DateUtil::GetTodayString(DateUtil::Locale::De, "d. MMMM"), "9. März");
    EXPECT_THROW(DateUtil::GetTodayString("qq-QQ"), std::invalid_argument);
}

using TaskHelpers = EngineTest;

TEST_F(TaskHelpers, CountTheHelpersUpdates) {
    EXPECT_TRUE(TaskEx::DelayFrame(-3).IsDone());
    EXPECT_FALSE(FindComponent<FrameDelayHelper>());

    const CancellationSource source;
    const auto delay = TaskEx::DelayFrame(3);
    const auto cancelled = TaskEx::SuppressCancellationThrow(TaskEx::DelayFrame(2, source.Token()));
    Step();
    source.Cancel();
    Step();
    EXPECT_TRUE(cancelled.Result());
    EXPECT_FALSE(delay.IsDone());
    Step();
    EXPECT_TRUE(delay.IsDone());
}

TEST_F(TaskHelpers, RunFrameCallbacksLatestFirstAndPastAFailure) {
    std::string order;
    FrameDelayHelper::Instance()->StartDelayFrame([&] { order += "a"; });
    FrameDelayHelper::Instance()->StartDelayFrame([] { throw std::runtime_error("jammed"); });
    FrameDelayHelper::Instance()->StartDelayFrame([&] { order += "c"; });
    Step(2);
    EXPECT_EQ(order, "ca");
    EXPECT_EQ(log.Count("Error in frame delay callback: jammed"), 1);
}

TEST_F(TaskHelpers, PollEveryFiftyMillisecondsAndReportFailures) {
    int tests = 0;
    TaskEx::Forget(TaskEx::WaitWhile([&] { return ++tests < 3 ? true : throw std::runtime_error("broke"); }));
    EXPECT_EQ(tests, 1);
    Step(9, 0.01f);
    EXPECT_EQ(tests, 2);
    Step(1, 0.01f);
    EXPECT_EQ(log.Count("[Framework | TaskEx]</color> broke"), 1);
}

}  // namespace
}  // namespace orvale
