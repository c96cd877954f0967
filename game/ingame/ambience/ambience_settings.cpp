/*
 * Chooses how loud a passing sound is at a camera by comparing the side of the walls each belongs
 * to.
 */
#include "game/ingame/ambience/ambience_settings.h"

#include <algorithm>

#include "game/common/game_log.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"SO_InGameAmbienceSoundSe"};
}

bool SO_InGameAmbienceSoundSe::IsOutdoorLocation(int locationIndex) const {
    return std::ranges::count(outdoorLocationIndexList, locationIndex) > 0;
}

float SO_InGameAmbienceSoundSe::GetCorrectedVolume(int locationIndex, const Ref<AudioData>& audioData) const {
    if (!audioData) {
        Logger.Warning("AudioData is null in GetCorrectedVolume.");
        return 0;
    }

    const float ownVolume = audioData->InitialVolume().max;
    const std::string& key = audioData->accessKey;
    if (key.empty()) {
        Logger.Warning("SoundKey is null or empty.");
        return ownVolume;
    }
    if (std::ranges::count(exclusionSoundKeyList, key) > 0) return ownVolume;

    const bool isOutdoorSound = std::ranges::count(outdoorSoundKeyList, key) > 0;
    // Equal flags mean that sound and camera share a side. An outdoor sound at an indoor camera
    // gives true against false and gets outdoorToIndoorVolume, which replaces its own volume and
    // does not scale it.
    if (isOutdoorSound == IsOutdoorLocation(locationIndex)) return ownVolume;
    return isOutdoorSound ? outdoorToIndoorVolume : indoorToOutdoorVolume;
}

}  // namespace orvale
