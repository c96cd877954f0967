#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/media/audio/play_audio_data.h"
#include "framework/media/camera/camera_shake.h"

/// What a scene can tie to the moments of an anomaly's life. Delays are real milliseconds of the shift clock.
namespace orvale {

/// For `Reporting` a delay is instead how far the player's hold on the anomaly has come, in thousandths.
BOOST_DEFINE_FIXED_ENUM_CLASS(AnomalyIgnitionType, int32_t, Occurrence, ViewStart, ReportUnlock, Reporting,
                              ReportComplete)

/// A follow-up anomaly.
struct AnomalyInsertData {
    AnomalyIgnitionType type{};
    int anomalyId = 0;

    /// The delay is drawn from the first up to, but not including, the second.
    int minMillisecond = 0;
    int maxMillisecond = 0;
    bool isCancelHold = false;

    /// The follow-up takes this anomaly's place.
    bool isDestoryPrevAnomaly = false;

    ORVALE_RECORD(AnomalyInsertData, type, anomalyId, minMillisecond, maxMillisecond, isCancelHold,
                  isDestoryPrevAnomaly)
};

/// A state of the animator on the anomaly's own object.
struct AnomalyAnimationData {
    AnomalyIgnitionType type{};
    std::string stateName;
    int millisecond = 0;
    bool isLoop = false;

    ORVALE_RECORD(AnomalyAnimationData, type, stateName, millisecond, isLoop)
};

/// A sound's volume while a camera is on screen.
struct AnomalySoundVolume {
    int locationId = 0;
    float volume = 0;

    ORVALE_RECORD(AnomalySoundVolume, locationId, volume)
};

/// A sound at the first sight.
struct AnomalySoundData {
    int millisecond = 0;
    PlayAudioData audioData;

    /// Holds on whichever camera.
    std::optional<AnomalySoundVolume> soundVolume;

    ORVALE_RECORD(AnomalySoundData, millisecond, audioData, soundVolume)
};

/// A sound at the occurrence, which carries to the other cameras.
struct AnomalyExternalSoundData {
    int millisecond = 0;
    PlayAudioData audioData;

    /// It waits for the anomaly's own camera, and is heard only there.
    bool isNear = false;

    /// When empty, the site's table gives the volumes.
    std::vector<AnomalySoundVolume> soundVolumes;

    ORVALE_RECORD(AnomalyExternalSoundData, millisecond, audioData, isNear, soundVolumes)
};

/// A shake of the camera at the first sight.
struct AnomalyCameraShakeData {
    enum class ShakeType { Random, Forward, Horizontal, Vertical, Custom };
    BOOST_DESCRIBE_NESTED_ENUM(ShakeType, Random, Forward, Horizontal, Vertical, Custom)

    ShakeType shakeType{};
    CameraShakeType cameraShakeType{};
    int millisecond = 0;

    /// In seconds.
    float duration = 0;
    float magnitude = 0;
    Vector3 customDirection{0};

    ORVALE_RECORD(AnomalyCameraShakeData, shakeType, cameraShakeType, millisecond, duration, magnitude, customDirection)
};

}  // namespace orvale
