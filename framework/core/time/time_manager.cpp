/*
 * Drives a table of timers from one loop, which drops those marked as stopped and updates the
 * rest. Most calls find their timer through `GetTimeController` and act on it directly, so reads
 * and waits see the values cached by its last change. A timer is made by `PreparationAsync`, then
 * given its callbacks, then started. `Stop` only marks it, and it stays in the table until the
 * next pass of `Advance`.
 */
#include "framework/core/time/time_manager.h"

#include <fmt/format.h>

#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/core/time/time_converter.h"

namespace orvale {
namespace {

void WarnAboutTimer(std::string_view key, std::string_view problem) {
    CustomLogger::Warning("FrameworkWarning", "TimeManager", fmt::format("タイマー: {}{}", key, problem));
}

}  // namespace

void TimeManager::Setup() {
    _timeControllerList.clear();
    _ctsHelper.Reset();
    // The token is taken after the reset, because the loop keeps the one it starts with until it
    // ends.
    UpdateLoopAsync(_ctsHelper.Token()).Forget();
}

void TimeManager::Dispose() {
    _ctsHelper.Dispose();
    _timeControllerList.clear();
}

Task<> TimeManager::UpdateLoopAsync(CancellationToken token) {
    for (;; co_await NextFrame(token)) {
        // Skipped frames are not made up for later, since only the current frame's delta is added.
        // Stopped timers also stay in the table until the passes resume.
        if (!IsWholePause() && !GameManager::Instance().IsAppAway()) Advance(Time::DeltaTime());
    }
}

void TimeManager::Advance(float deltaTime) {
    // A copy, because a threshold callback may change the table.
    for (const auto timers = _timeControllerList; const auto& [key, timer] : timers) {
        if (timer->IsStop()) {
            // The key belongs to the copy, so it outlives the erased entry. A timer that merely
            // reached its end is not marked as stopped and stays readable.
            _timeControllerList.erase(key);
        } else {
            timer->Update(deltaTime);
        }
    }
}

Task<> TimeManager::PreparationAsync(Key key, float gameHours, int64_t realMilliseconds) {
    auto& timer = _timeControllerList[std::string(key)];
    // A known key keeps its object, so pointers handed out earlier stay valid. Preparing a stopped
    // timer before the next pass also clears its mark and saves it from removal.
    if (!timer) timer = std::make_shared<TimeController>(std::string(key));
    timer->Prepare(gameHours, static_cast<int>(realMilliseconds));
    return {};
}

void TimeManager::Start(Key key) {
    const auto timer = GetTimeController(key);
    if (!timer) return WarnAboutTimer(key, "が存在しません");
    if (!timer->IsPrepared()) return WarnAboutTimer(key, "の準備が完了していません");
    // This does not clear a stop mark: a timer that was stopped has to be prepared again, or the
    // next pass removes it.
    timer->Start();
}

void TimeManager::Stop(Key key) {
    const auto timer = GetTimeController(key);
    if (!timer) return WarnAboutTimer(key, "は存在しません");
    timer->Stop();
}

void TimeManager::StopAll() {
    // Stopping sets a mark and leaves the table alone, so the iteration stays valid.
    for (const auto& [key, timer] : _timeControllerList) timer->Stop();
}

void TimeManager::WholePause(std::string_view tag, bool isPause) {
    CustomLogger::Info("FrameworkInfo", "GameTimeManager",
                       fmt::format("WholePause: isPause: {} -> {}", tag, ToText(isPause)));
    _pauseTaggedFlag.Set(tag, isPause);
}

void TimeManager::ResetWholePause() {
    CustomLogger::Info("FrameworkInfo", "GameTimeManager", "ResetWholePause: " + _pauseTaggedFlag.ToString());
    _pauseTaggedFlag.Reset();
}

void TimeManager::IndividualPause(Key key, std::string_view tag, bool isPause) {
    // These tags belong to the one timer and are independent of the whole pause; either is enough
    // to hold it still.
    if (const auto timer = GetTimeController(key)) timer->Pause(tag, isPause);
}

bool TimeManager::IsIndividualPause(Key key) const {
    const auto timer = GetTimeController(key);
    return timer && timer->IsPause();
}

void TimeManager::AddThresholdCallback(Key key, TimeThresholdCallback callback) {
    // Has to follow `PreparationAsync`, which makes the timer and clears its callbacks.
    if (const auto timer = GetTimeController(key)) timer->AddThresholdCallback(std::move(callback));
}

void TimeManager::SetElapsedRealMilliseconds(Key key, int realMilliseconds) {
    if (const auto timer = GetTimeController(key)) {
        // Thresholds that are jumped over come due at the next running update, and each fires
        // once: with a step of 1,000, a jump from 0 to 10,000 gives one call, not ten.
        timer->SetElapsedSeconds(TimeConverter::MillisecondsToSeconds(realMilliseconds));
    }
}

int TimeManager::GetRealMilliseconds(Key key) const {
    const auto timer = GetTimeController(key);
    return timer ? timer->CacheRealMilliseconds() : 0;
}

int TimeManager::GetGameMilliseconds(Key key) const {
    const auto timer = GetTimeController(key);
    return timer ? timer->CacheGameMilliseconds() : 0;
}

float TimeManager::GetRealHours(Key key) const {
    return TimeConverter::MillisecondsToHours(GetRealMilliseconds(key));
}

float TimeManager::GetGameHours(Key key) const {
    return TimeConverter::MillisecondsToHours(GetGameMilliseconds(key));
}

int TimeManager::RealToGameMilliseconds(Key key, int64_t realMilliseconds) const {
    const auto timer = GetTimeController(key);
    // Depends on the timer's rate alone, not on how far it has run.
    return timer ? TimeConverter::RealToGameMilliseconds(static_cast<int>(realMilliseconds), timer->GameTimeRate()) : 0;
}

bool TimeManager::IsRealMillisecondsThreshold(Key key, int64_t targetMilliseconds) const {
    const auto timer = GetTimeController(key);
    // Reaching the target exactly counts, and a target of 0 is met at once by a timer at 0.
    return timer && timer->CacheRealMilliseconds() >= targetMilliseconds;
}

bool TimeManager::IsGameMillisecondsThreshold(Key key, int64_t targetMilliseconds) const {
    const auto timer = GetTimeController(key);
    return timer && timer->CacheGameMilliseconds() >= targetMilliseconds;
}

Task<> TimeManager::WaitRealMilliseconds(Key key, int64_t targetMilliseconds,
                                         CancellationToken cancellationToken) const {
    // The key is copied into a string because the wait may outlast the caller's text. The timer is
    // looked up again at each check, so one that has left the table leaves the condition false.
    return WaitUntil(
        std::bind_front(&TimeManager::IsRealMillisecondsThreshold, this, std::string(key), targetMilliseconds),
        std::move(cancellationToken));
}

Task<> TimeManager::WaitGameMilliseconds(Key key, int64_t targetMilliseconds,
                                         CancellationToken cancellationToken) const {
    return WaitUntil(
        std::bind_front(&TimeManager::IsGameMillisecondsThreshold, this, std::string(key), targetMilliseconds),
        std::move(cancellationToken));
}

std::string TimeManager::GetFormattedRealTime(Key key, std::string_view format) const {
    const auto timer = GetTimeController(key);
    return timer ? FormatMilliseconds(timer->CacheRealMilliseconds(), format) : "";
}

std::string TimeManager::GetFormattedGameTime(Key key, std::string_view format) const {
    const auto timer = GetTimeController(key);
    return timer ? FormatMilliseconds(timer->CacheGameMilliseconds(), format) : "";
}

std::string TimeManager::FormatMilliseconds(int64_t milliseconds, std::string_view format) {
    return TimeSpanEx::Format(std::chrono::milliseconds(milliseconds), format);
}

std::shared_ptr<TimeController> TimeManager::GetTimeController(Key key) const {
    const auto entry = _timeControllerList.find(std::string(key));
    // The shared pointer keeps a timer alive after its removal from the table, but nothing here
    // advances it any more.
    if (entry != _timeControllerList.end()) return entry->second;
    CustomLogger::Warning("FrameworkWarning", "GameTimeManager", fmt::format("key is not used: {}", key));
    return nullptr;
}

}  // namespace orvale
