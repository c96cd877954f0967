#pragma once

#include <string>
#include <string_view>

#include "engine/maths/vector.h"
#include "engine/system/guid.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/state/tagged_flag.h"

namespace orvale {

/// What the whole game consults: who has paused it, which debug switches are on, its speed, how long it has been
/// played and by whom.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr std::string_view UserIDKey = "UserID";
    static constexpr std::string_view TotalTimeKey = "TotalTime";

    /// The pause tags of an application that is in the background, and of one that has lost focus.
    static constexpr std::string_view AppPausedTag = "AppPaused";
    static constexpr std::string_view AppFocusedTag = "AppFocused";

    bool IsPreparation = true;
    bool IsPlay = false;
    bool IsPlayEnd = false;

    /// Empty until `LoadUserID`.
    std::string UserID;
    Guid UserGuid;

    /// Reads the id from the save, or makes one and stores it.
    void LoadUserID();

    void Pause(std::string_view tag, bool isPause);
    void ResetAllPauseTags();
    bool IsPause() const { return _pauseTaggedFlag.IsActive(); }

    /// Paused because the player is elsewhere, as opposed to by a popup or a set-up.
    bool IsAppAway() const;

    void Debug(std::string_view tag, bool isDebug);
    void ResetAllDebugTags();
    bool IsDebug(std::string_view tag) const { return _debugTaggedFlag.Contains(tag); }
    bool IsAnyDebug() const { return _debugTaggedFlag.IsActive(); }

    /// From 0.1 to 5; it is also the engine's time scale.
    float GameSpeed() const { return _gameSpeed; }
    void SetGameSpeed(float gameSpeed);
    float ApplyGameSpeed(float target) const { return _gameSpeed * target; }
    Vector3 ApplyGameSpeed(Vector3 target) const { return _gameSpeed * target; }

    /// Seconds over all runs; in this run; and in this run's shifts while not paused.
    double TotalTime() const { return _totalTime; }
    float TotalPlayTime() const { return _totalPlayTime; }
    float PlayTime() const { return _playTime; }
    void SaveTotalTime() const;

    int PlayCount() const { return _playCount; }
    void AddPlayCount() { ++_playCount; }
    void SubPlayCount() { --_playCount; }
    bool IsPlayThreshold(int threshold) const { return IsMultiple(_playCount, threshold); }

    int RevivalCount() const { return _revivalCount; }
    void AddRevivalCount() { ++_revivalCount; }
    void SubRevivalCount() { --_revivalCount; }
    void ResetRevivalCount() { _revivalCount = 0; }
    bool IsRevivalThreshold(int threshold) const { return IsMultiple(_revivalCount, threshold); }

    int RetryCount() const { return _retryCount; }
    void AddRetryCount() { ++_retryCount; }
    void SubRetryCount() { --_retryCount; }
    void ResetRetryCount() { _retryCount = 0; }
    bool IsRetryThreshold(int threshold) const { return IsMultiple(_retryCount, threshold); }

private:
    static bool IsMultiple(int64_t count, int64_t of) { return of == 0 ? count == 0 : count % of == 0; }

    void Initialize() override;
    Task<> CountPlayTimeAsync();

    TaggedFlag _pauseTaggedFlag;
    TaggedFlag _debugTaggedFlag;
    float _gameSpeed = 1;
    double _totalTime = 0;
    float _totalPlayTime = 0;
    float _playTime = 0;
    int _playCount = 0;
    int _revivalCount = 0;
    int _retryCount = 0;
};

}  // namespace orvale
