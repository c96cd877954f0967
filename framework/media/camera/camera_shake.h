#pragma once

#include <optional>

#include "engine/tasks/task.h"
#include "framework/media/camera/base_camera_component.h"

namespace orvale {

enum class CameraShakeType { SineWave, PerlinNoise, Random, Impulse, MultiFrequency };
BOOST_DESCRIBE_ENUM(CameraShakeType, SineWave, PerlinNoise, Random, Impulse, MultiFrequency)

/// How hard a shake is: a plain number, or `{min, max, interval}` to draw it anew every `interval` seconds.
struct ShakeMagnitude {
    ShakeMagnitude(float fixed) : ShakeMagnitude(fixed, fixed, 0) {}
    ShakeMagnitude(float min, float max, float interval) : min(min), max(max), interval(interval) {}

    float min, max, interval;
};

/// Shakes its camera in scaled time and puts it back exactly where it was. One shake runs at a time: a stronger one
/// replaces it and any other is ignored. The camera's owner applies it by calling `UpdateShakePosition` every frame.
class CameraShake final : public BaseCameraComponent {
public:
    static constexpr float ShakeFrequency = 10;

    /// Without a direction, in a random one. The task ends with the shake.
    Task<> ShakeAsync(CameraShakeType shakeType, float duration, ShakeMagnitude magnitude,
                      std::optional<Vector3> direction = {});

    Task<> ShakeHorizontalAsync(CameraShakeType shakeType, float duration, ShakeMagnitude magnitude) {
        return ShakeAsync(shakeType, duration, magnitude, Vector3(1, 0, 0));
    }
    Task<> ShakeVerticalAsync(CameraShakeType shakeType, float duration, ShakeMagnitude magnitude) {
        return ShakeAsync(shakeType, duration, magnitude, Vector3(0, 1, 0));
    }
    Task<> ShakeForwardAsync(CameraShakeType shakeType, float duration, ShakeMagnitude magnitude) {
        return ShakeAsync(shakeType, duration, magnitude, Vector3(0, 0, 1));
    }

    void UpdateShakePosition();
    void ForceStop();

    Vector3 ShakeOffset() const { return _shakeOffset; }

    /// The offset before the magnitude scales it.
    Vector3 CalculateShakeVector(CameraShakeType shakeType, float elapsedTime, Vector3 direction) const;

    /// The owner's switch: the camera is moved, or put back, only while it is on.
    bool IsUpdate() const { return _isUpdate; }
    void SetIsUpdate(bool isUpdate) { _isUpdate = isUpdate; }

private:
    float Decay(float elapsedTime) const;

    std::optional<Vector3> _basePosition;
    Vector3 _shakeOffset{0};

    /// Where the shake last left the camera. Found anywhere else, it has been moved, and stays there.
    Vector3 _shakenPosition{0};
    bool _isShaking = false;
    bool _isUpdate = false;
    float _currentMagnitude = 0;
    float _currentDuration = 0;

    /// Grows with each shake and each stop, which is how an earlier loop learns that it is over.
    int _generation = 0;

    ORVALE_FIELDS(CameraShake, BaseCameraComponent)
};

}  // namespace orvale
