#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tasks/one_at_a_time.h"
#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "framework/media/audio/audio_settings.h"
#include "game/common/records/anomaly_types.h"

namespace orvale {

/// What the debug panel sets and the game reads. Nothing is saved, and each reader decides whether a flag counts:
/// most ask `RuntimeEnvironmentResolver::IsDev` first.
class DebugOptionsStatic : public Singleton<DebugOptionsStatic> {
public:
    /// Builds the sound lists, once a run; they stay empty when the sound settings cannot be loaded.
    Task<> SetupAsync();

    /// Every anomaly of the stage occurs in turn.
    bool IsAllAnomalyInclude = false;
    int AllAnomalyIncludeMilliseconds = 500;
    std::vector<int> AllAnomalyIncludePreferredLocationIds;

    /// `AnomalyIds` occur in turn, after which the scheduler switches this off.
    bool IsForceSelectAnomalyMode = false;
    int SelectAnomalyIncludeMilliseconds = 500;
    std::vector<int64_t> AnomalyIds;

    /// Every site counts as unlocked.
    bool IsReleaseSResidence = false;
    bool IsAutoAnomalyReport = false;

    /// Ends the present shift, which clears it.
    bool IsForcedSuccess = false;
    bool IsIgnoreLobbyReady = false;

    /// The co-op host's view, unless it is `All`.
    AnomalyDisplayType ForceDisplayMode = AnomalyDisplayType::All;

    /// For the sound test.
    std::vector<AudioConfig> SeAudioDatas;
    std::vector<std::string> SeAccessKeys;
    std::vector<std::string> SeAmbAccessKeys;
    std::vector<std::string> SeSfxAccessKeys;

private:
    OneAtATime _setup;
    bool _isSetup = false;
};

}  // namespace orvale
