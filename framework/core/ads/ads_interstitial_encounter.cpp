/*
 * One loop waits until conditions are set and no encounter stands, sleeps for the drawn time, then
 * raises `IsEncounter`. It rests there until `AskReunion` lowers the flag.
 */
#include "framework/core/ads/ads_interstitial_encounter.h"

#include "engine/maths/random.h"
#include "engine/tasks/wait.h"

namespace orvale {

void AdsInterstitialEncounter::SetEncounterConditions(float centerTime, float minOffsetTime, float maxOffsetTime) {
    // A centre of 60 with offsets 10 and 20 gives waits from 50 to 80.
    _shortestTime = centerTime - minOffsetTime;
    _longestTime = centerTime + maxOffsetTime;
    _isConditions = true;
    AskEncounterTime();
}

void AdsInterstitialEncounter::AskEncounterTime() {
    _encounterTime = Random::Range(_shortestTime, _longestTime);
}

void AdsInterstitialEncounter::AskReunion() {
    if (!_isConditions) return;
    IsEncounter = false;
    AskEncounterTime();
}

Task<> AdsInterstitialEncounter::TimeEncountersAsync(CancellationToken token) {
    for (;;) {
        co_await WaitUntil([this] { return _isConditions && !IsEncounter; }, token);
        co_await Delay(_encounterTime, token);
        IsEncounter = true;
    }
}

}  // namespace orvale
