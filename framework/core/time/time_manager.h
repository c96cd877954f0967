#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/state/cts_helper.h"
#include "framework/core/text/time_span_ex.h"
#include "framework/core/time/time_controller.h"

namespace orvale {

/// The named timers, advanced once a frame by scaled time; the shift's clock is one of them.
/// They stand still under a whole pause, and while the game is paused because the player is in another window.
/// A key that is not in the table logs a warning and gives 0, false, an empty text or no effect.
class TimeManager : public Singleton<TimeManager> {
public:
    using Key = std::string_view;

    /// Begins an empty table and the loop that advances it; `Dispose` ends both. Whole-pause tags survive them.
    void Setup();
    void Dispose();

    /// Makes the timer if it is new, then `TimeController::Prepare`. Costs no frame.
    Task<> PreparationAsync(Key key, float gameHours, int64_t realMilliseconds);
    void Start(Key key);
    void Stop(Key key);
    void StopAll();

    void WholePause(std::string_view tag, bool isPause);
    void ResetWholePause();
    bool IsWholePause() const { return _pauseTaggedFlag.IsActive(); }
    void IndividualPause(Key key, std::string_view tag, bool isPause);
    bool IsIndividualPause(Key key) const;

    void AddThresholdCallback(Key key, TimeThresholdCallback callback);
    void SetElapsedRealMilliseconds(Key key, int realMilliseconds);

    int GetRealMilliseconds(Key key) const;
    int GetGameMilliseconds(Key key) const;
    int64_t GetRealMillisecondsLong(Key key) const { return GetRealMilliseconds(key); }
    int64_t GetGameMillisecondsLong(Key key) const { return GetGameMilliseconds(key); }
    float GetRealHours(Key key) const;
    float GetGameHours(Key key) const;
    int RealToGameMilliseconds(Key key, int64_t realMilliseconds) const;

    bool IsRealMillisecondsThreshold(Key key, int64_t targetMilliseconds) const;
    bool IsGameMillisecondsThreshold(Key key, int64_t targetMilliseconds) const;
    Task<> WaitRealMilliseconds(Key key, int64_t targetMilliseconds, CancellationToken cancellationToken = {}) const;
    Task<> WaitGameMilliseconds(Key key, int64_t targetMilliseconds, CancellationToken cancellationToken = {}) const;

    /// The formats are those of `TimeSpanEx::Format`.
    std::string GetFormattedRealTime(Key key, std::string_view format = TimeSpanEx::ClockFormat) const;
    std::string GetFormattedGameTime(Key key, std::string_view format = TimeSpanEx::ClockFormat) const;
    static std::string FormatMilliseconds(int64_t milliseconds, std::string_view format = TimeSpanEx::ClockFormat);

    std::shared_ptr<TimeController> GetTimeController(Key key) const;

private:
    Task<> UpdateLoopAsync(CancellationToken token);
    void Advance(float deltaTime);

    OrderedMap<std::string, std::shared_ptr<TimeController>> _timeControllerList;
    TaggedFlag _pauseTaggedFlag;
    CtsHelper _ctsHelper;
};

}  // namespace orvale
