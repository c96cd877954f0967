/*
 * Adds up frame time in seconds and derives whole real and game milliseconds from it, which the
 * getters and threshold callbacks read. Each change goes through `SetElapsedSeconds`, so that the
 * three values agree. `Prepare` has to come before `AddThresholdCallback`, because it empties the
 * callback list, and before `Start`, which refuses an unprepared timer.
 */
#include "framework/core/time/time_controller.h"

#include <fmt/format.h>

#include "framework/core/log/custom_logger.h"
#include "framework/core/text/value_text.h"
#include "framework/core/time/time_converter.h"

namespace orvale {

void TimeController::Prepare(float gameHours, int realMilliseconds) {
    _thresholdCallbacks.clear();
    _gameHours = gameHours;
    _realMilliseconds = realMilliseconds;
    _totalGameMilliseconds = gameHours > 0 ? TimeConverter::HoursToMilliseconds(gameHours) : 0;
    // Game time per real time: 8 game hours over 600,000 ms give 28,800,000 / 600,000 = 48. The
    // lower bound of 1 keeps an endless timer from dividing by zero.
    _gameTimeRate = gameHours > 0 ? static_cast<float>(_totalGameMilliseconds) / std::max(1, realMilliseconds) : 1;
    SetElapsedSeconds(0);
    _isRunning = false;
    _isStop = false;
    _isPrepared = true;
}

void TimeController::Start() {
    if (!_isPrepared) {
        return CustomLogger::Warning("FrameworkWarning", "TimeController", "[" + _key + "] 準備が完了していません");
    }
    _isRunning = true;
}

void TimeController::Stop() {
    SetElapsedSeconds(0);
    _isStop = true;
}

void TimeController::Update(float deltaTime) {
    if (!_isRunning || IsPause()) return;
    SetElapsedSeconds(_elapsedSeconds + deltaTime);
    // Runs before the end is tested, so a threshold equal to the full length still fires.
    FireDueCallbacks();
    if (!IsInfinite() && _elapsedSeconds >= TimeConverter::MillisecondsToSeconds(_realMilliseconds)) _isRunning = false;
}

void TimeController::SetElapsedSeconds(float seconds) {
    _elapsedSeconds = seconds;
    _cacheRealMilliseconds = TimeConverter::SecondsToMilliseconds(seconds);
    _cacheGameMilliseconds = TimeConverter::RealToGameMilliseconds(_cacheRealMilliseconds, _gameTimeRate);
}

void TimeController::Pause(std::string_view tag, bool isPause) {
    CustomLogger::Info("FrameworkInfo", "TimeController-" + _key,
                       fmt::format("isPause: {} -> {}", tag, ToText(isPause)));
    _pauseTaggedFlag.Set(tag, isPause);
}

void TimeController::ResetPause() {
    CustomLogger::Info("FrameworkInfo", "TimeController-" + _key, "ResetPause: " + _pauseTaggedFlag.ToString());
    _pauseTaggedFlag.Reset();
}

void TimeController::AddThresholdCallback(TimeThresholdCallback callback) {
    callback.NextThresholdMilliseconds = callback.thresholdMilliseconds;
    callback.InvokeCount = 0;
    _thresholdCallbacks.push_back(std::make_shared<TimeThresholdCallback>(std::move(callback)));
}

void TimeController::FireDueCallbacks() {
    // A copy, because a callback may add others or prepare the timer again.
    for (const auto& entry : std::vector(_thresholdCallbacks)) {
        const int value = entry->type == TimeType::Game ? _cacheGameMilliseconds : _cacheRealMilliseconds;
        if (value < entry->NextThresholdMilliseconds) continue;

        ++entry->InvokeCount;
        if (entry->callback) entry->callback(value, entry->InvokeCount);
        // Counted from the value reached: a step of 1,000 that fires at 1,016 is next due at
        // 2,016. A long frame therefore fires once, however many steps it passed. The sum is a
        // double so that two large ints cannot overflow.
        entry->NextThresholdMilliseconds = Truncate(static_cast<double>(value) + entry->thresholdMilliseconds);
        if (entry->InvokeCount == entry->maxInvokeCount) std::erase(_thresholdCallbacks, entry);
    }
}

}  // namespace orvale
