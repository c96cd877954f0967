#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/state/tagged_flag.h"

namespace orvale {

enum class TimeType { Real, Game };

/// Makes a timer call back each time its value has gone a step further.
struct TimeThresholdCallback {
    TimeType type = TimeType::Real;

    /// The first threshold, and the step from the value of each firing to the next.
    int thresholdMilliseconds = 0;
    std::function<void(int value, int invokeCount)> callback;

    /// No limit when 0 or less.
    int maxInvokeCount = 0;

    /// Kept by the timer.
    int NextThresholdMilliseconds = 0;
    int InvokeCount = 0;
};

/// One timer. It counts real time, and spreads a number of game hours over its real length.
class TimeController {
public:
    explicit TimeController(std::string key) : _key(std::move(key)) {}

    /// Back to 0 and not running, without callbacks; pause tags stay. It is endless when `realMilliseconds` is 0 or
    /// less.
    void Prepare(float gameHours, int realMilliseconds);

    void Start();

    /// Back to 0, and out of the manager's table at its next pass.
    void Stop();

    /// At the end of its length it ceases to run, up to a frame late, and keeps its values.
    void Update(float deltaTime);

    /// Runs no callbacks.
    void SetElapsedSeconds(float seconds);

    void Pause(std::string_view tag, bool isPause);
    void ResetPause();
    void AddThresholdCallback(TimeThresholdCallback callback);

    const std::string& Key() const { return _key; }
    float GameHours() const { return _gameHours; }
    int RealMilliseconds() const { return _realMilliseconds; }
    int TotalGameMilliseconds() const { return _totalGameMilliseconds; }
    float GameTimeRate() const { return _gameTimeRate; }

    float ElapsedSeconds() const { return _elapsedSeconds; }
    int CacheRealMilliseconds() const { return _cacheRealMilliseconds; }
    int CacheGameMilliseconds() const { return _cacheGameMilliseconds; }

    bool IsPrepared() const { return _isPrepared; }
    bool IsRunning() const { return _isRunning; }
    bool IsStop() const { return _isStop; }
    bool IsInfinite() const { return _realMilliseconds <= 0; }
    bool IsPause() const { return _pauseTaggedFlag.IsActive(); }

private:
    void FireDueCallbacks();

    std::string _key;
    TaggedFlag _pauseTaggedFlag;
    std::vector<std::shared_ptr<TimeThresholdCallback>> _thresholdCallbacks;
    float _gameHours = 0;
    int _realMilliseconds = 0;
    int _totalGameMilliseconds = 0;
    float _gameTimeRate = 1;
    float _elapsedSeconds = 0;
    int _cacheRealMilliseconds = 0;
    int _cacheGameMilliseconds = 0;
    bool _isPrepared = false;
    bool _isRunning = false;
    bool _isStop = false;
};

}  // namespace orvale
