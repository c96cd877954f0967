#pragma once

#include <string>
#include <vector>

#include "framework/media/audio/audio_data.h"

/// The settings assets that say how a site sounds. Their cameras count from 1.
namespace orvale {

/// What is heard for as long as one camera is watched.
struct LocationSoundData {
    int locationId = 0;
    std::string accessKey;
    float volume = 0;

    ORVALE_RECORD(LocationSoundData, locationId, accessKey, volume)
};

/// The room tone, which plays as music for the whole shift.
struct SO_InGameAmbienceSoundBgm {
    std::string accessKey;

    /// One for each camera.
    std::vector<float> volumes;
    std::vector<LocationSoundData> locationSoundDatas;

    ORVALE_RECORD(SO_InGameAmbienceSoundBgm, accessKey, volumes, locationSoundDatas)
};

/// How walls dull the passing sounds.
struct SO_InGameAmbienceSoundSe {
    bool IsOutdoorLocation(int locationIndex) const;

    /// The sound's own volume on its own side of the walls; on the other, one of the two below in its place.
    float GetCorrectedVolume(int locationIndex, const Ref<AudioData>& audioData) const;

    /// These are as loud everywhere.
    std::vector<std::string> exclusionSoundKeyList;

    /// All others are indoors.
    std::vector<std::string> outdoorSoundKeyList;
    std::vector<int> outdoorLocationIndexList;
    float indoorToOutdoorVolume = 0;
    float outdoorToIndoorVolume = 0;

    ORVALE_RECORD(SO_InGameAmbienceSoundSe, exclusionSoundKeyList, outdoorSoundKeyList, outdoorLocationIndexList,
                  indoorToOutdoorVolume, outdoorToIndoorVolume)
};

}  // namespace orvale
