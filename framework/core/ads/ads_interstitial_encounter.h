#pragma once

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/state/cts_helper.h"

namespace orvale {

/// Decides when an interstitial would be due, in scaled seconds; it shows nothing.
/// The caller polls `IsEncounter`, shows one, and calls `AskReunion` to begin the next wait.
class AdsInterstitialEncounter : public Singleton<AdsInterstitialEncounter> {
public:
    bool IsEncounter = false;

    /// Each wait is drawn between the mean less the one offset and the mean plus the other.
    void SetEncounterConditions(float centerTime, float minOffsetTime, float maxOffsetTime);

    /// Draws the next wait; one under way keeps its length.
    void AskEncounterTime();
    void AskReunion();
    void Dispose() { _encounterCtsHelper.Dispose(); }

private:
    void Initialize() override { TimeEncountersAsync(_encounterCtsHelper.Token()).Forget(); }
    Task<> TimeEncountersAsync(CancellationToken token);

    float _shortestTime = 0;
    float _longestTime = 0;
    float _encounterTime = 0;
    bool _isConditions = false;
    CtsHelper _encounterCtsHelper;
};

}  // namespace orvale
