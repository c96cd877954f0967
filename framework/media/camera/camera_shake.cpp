#include "framework/media/camera/camera_shake.h"

#include <numbers>

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

float Wave(float cycles) {
    return std::sin(2 * std::numbers::pi_v<float> * cycles);
}

Vector3 SmoothNoise(float position) {
    const auto axis = [position](float row) { return 2 * Random::PerlinNoise(position, row) - 1; };
    return {axis(0), axis(100), axis(200)};
}

Vector3 WhiteNoise() {
    return {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
}

}  // namespace

Task<> CameraShake::ShakeAsync(CameraShakeType shakeType, float duration, ShakeMagnitude magnitude,
                               std::optional<Vector3> direction) {
    if (_isShaking && magnitude.max <= _currentMagnitude) co_return;
    const int generation = ++_generation;
    _isShaking = true;
    _currentMagnitude = magnitude.max;
    _currentDuration = duration;

    const Vector3 heading = Normalized(direction ? *direction : Random::InsideUnitSphere());
    float strength = Random::Range(magnitude.min, magnitude.max);
    for (float elapsed = 0, lastDraw = 0; elapsed < duration;) {
        if (magnitude.interval > 0 && elapsed - lastDraw >= magnitude.interval) {
            strength = Random::Range(magnitude.min, magnitude.max);
            lastDraw = elapsed;
        }
        if (shakeType == CameraShakeType::Impulse) strength = magnitude.max * Decay(elapsed);
        _shakeOffset = CalculateShakeVector(shakeType, elapsed, heading) * strength;
        elapsed += Time::DeltaTime();
        co_await NextFrame();
        if (generation != _generation || IsDestroyed()) co_return;
    }
    _isShaking = false;
    _shakeOffset = {};
}

Vector3 CameraShake::CalculateShakeVector(CameraShakeType shakeType, float elapsedTime, Vector3 direction) const {
    const float cycles = ShakeFrequency * elapsedTime;
    const bool hasDirection = Normalized(direction) != Vector3(0);
    switch (shakeType) {
        case CameraShakeType::SineWave: return direction * Wave(cycles);
        case CameraShakeType::PerlinNoise: {
            const Vector3 noise = SmoothNoise(cycles);
            return hasDirection ? Normalized(direction * noise.x + 0.3f * noise) : noise;
        }
        case CameraShakeType::Random:
            return hasDirection ? Normalized(Lerp(WhiteNoise(), direction, 0.7f)) : WhiteNoise();
        case CameraShakeType::Impulse: return direction * Wave(1.5f * cycles) * Decay(elapsedTime);
        case CameraShakeType::MultiFrequency:
            return direction * (0.6f * Wave(cycles / 2) + 0.3f * Wave(cycles) + 0.1f * Wave(2 * cycles));
    }
    return {};
}

void CameraShake::UpdateShakePosition() {
    if (!_isUpdate) return;
    Vector3& position = Owner()->transform.position;
    if (position != _shakenPosition) _basePosition.reset();
    if (_isShaking) {
        if (!_basePosition) _basePosition = position;
        position = _shakenPosition = *_basePosition + _shakeOffset;
    } else if (_basePosition) {
        position = *std::exchange(_basePosition, std::nullopt);
    }
}

void CameraShake::ForceStop() {
    ++_generation;
    _isShaking = false;
    _currentDuration = 0;
    _shakeOffset = {};
    UpdateShakePosition();
}

float CameraShake::Decay(float elapsedTime) const {
    return _currentDuration > 0 ? std::exp(-5 * elapsedTime / _currentDuration) : 0;
}

}  // namespace orvale
