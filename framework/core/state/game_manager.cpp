/*
 * Keeps the game's shared state: tagged pauses and debug switches, speed, play time and the
 * player's id. Initialize restores the saved total and starts a counting loop that runs every
 * frame without being awaited. The id is loaded separately by LoadUserID, and the total reaches
 * the save only through SaveTotalTime.
 */
#include "framework/core/state/game_manager.h"

#include <fmt/format.h>

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/value_text.h"

namespace orvale {
namespace {

constexpr float MinGameSpeed = 0.1f;
constexpr float MaxGameSpeed = 5;

void LogInfo(std::string_view message) {
    CustomLogger::Info("FrameworkInfo", "GameManager", message);
}

}  // namespace

void GameManager::Initialize() {
    SetGameSpeed(1);
    // Read before the loop starts, so that counting carries on from the saved total.
    _totalTime = SaveFile::Instance().GetDouble(TotalTimeKey);
    CountPlayTimeAsync().Forget();
}

Task<> GameManager::CountPlayTimeAsync() {
    for (;; co_await NextFrame()) {
        const float seconds = ApplyGameSpeed(Time::DeltaTime());
        _totalTime += seconds;
        _totalPlayTime += seconds;
        // The two totals above also grow during a pause; only this one needs a shift in progress
        // and no pause.
        if (IsPlay && !IsPause()) _playTime += seconds;
    }
}

void GameManager::LoadUserID() {
    UserID = SaveFile::Instance().GetString(UserIDKey);
    // An id that is absent or does not parse is replaced, and the new one is stored at once so
    // that the next run finds it.
    if (const auto stored = Guid::ParseDigits(UserID)) {
        UserGuid = *stored;
        return;
    }
    UserGuid = Guid::New();
    UserID = UserGuid.ToDigits();
    SaveFile::Instance().SetString(UserIDKey, UserID);
}

// Records the tag but leaves the time scale alone. Callers should use their own tags, as one
// cannot then end another's pause.
void GameManager::Pause(std::string_view tag, bool isPause) {
    LogInfo(fmt::format("isPause: {} -> {}", tag, ToText(isPause)));
    _pauseTaggedFlag.Set(tag, isPause);
}

void GameManager::ResetAllPauseTags() {
    // Logged before the reset, while there are still tags to list.
    LogInfo("Reset Pause Tag: " + _pauseTaggedFlag.ToString());
    _pauseTaggedFlag.Reset();
}

bool GameManager::IsAppAway() const {
    return _pauseTaggedFlag.Contains(AppPausedTag) || _pauseTaggedFlag.Contains(AppFocusedTag);
}

void GameManager::Debug(std::string_view tag, bool isDebug) {
    LogInfo(fmt::format("isDebug: {} -> {}", tag, ToText(isDebug)));
    _debugTaggedFlag.Set(tag, isDebug);
}

void GameManager::ResetAllDebugTags() {
    LogInfo("Reset Debug Tag: " + _debugTaggedFlag.ToString());
    _debugTaggedFlag.Reset();
}

void GameManager::SetGameSpeed(float gameSpeed) {
    // A speed of 0 becomes 0.1 and 10 becomes 5, so this cannot be used to stop time.
    _gameSpeed = Clamp(gameSpeed, MinGameSpeed, MaxGameSpeed);
    Time::SetScale(_gameSpeed);
}

void GameManager::SaveTotalTime() const {
    SaveFile::Instance().SetDouble(TotalTimeKey, _totalTime);
}

}  // namespace orvale
