/*
 * Draws one orb's traits at construction, then moves and blinks it on each Update until IsExpired
 * tells the owner to retire it. A floating orb keeps turning towards a heading that Wander renews
 * from noise; a burst orb holds its first direction.
 */
#include "game/anomaly/kinds/orb_instance.h"

#include <numbers>

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace orvale {

namespace {

// Added to a heading of length 1, an offset of at most 0.5 turns it by up to 30 degrees.
constexpr float HeadingScatter = 0.5f;
constexpr float TurnPerUpdate = 0.1f;
constexpr float SecondsBetweenTurns = 1;
constexpr float SettledDegrees = 1;
constexpr float SharpestTurnDegrees = 45;

float DegreesBetween(Vector2 a, Vector2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // A zero vector has no angle and would divide by zero, so it counts as 0 degrees. The clamp
    // keeps rounding from pushing the cosine past 1, where acos gives NaN.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(Clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

}  // namespace

OrbInstance::OrbInstance(Ref<SceneObject> object, const OrbBehaviorParameter& parameter, const Camera& camera)
    : _object(std::move(object)),
      _renderer(_object->GetComponent<SpriteRenderer>()),
      _behavior(parameter.behaviorType),
      _lifeTime(Random::Range(parameter.minLifeTime, parameter.maxLifeTime)),
      _blinkFrequency(Random::Range(parameter.minBlinkFrequency, parameter.maxBlinkFrequency)),
      _blinkTimeOffset(Random::Range(0.f, 2 * std::numbers::pi_v<float>)),
      _isCanBlink(Random::Value() * 100 < parameter.canBlinkPercent),
      _alpha(Random::Range(parameter.minAlpha, parameter.maxAlpha)),
      _lastTurnTime(Time::Now()) {
    _object->SetActive(true);
    const Vector3 towardsCamera = Normalized(camera.Owner()->WorldPosition() - _object->WorldPosition());
    const Vector2 inwards = Normalized(Vector2(towardsCamera));
    _direction = _nextDirection = Normalized(inwards + Random::InsideUnitCircle() * HeadingScatter);

    const float scale = Random::Range(parameter.minScale, parameter.maxScale);
    _object->transform.scale = Vector3(scale);
    if (_renderer) _renderer->color.a = _alpha;

    // The bounds are swapped so that small means fast. For scales 1 to 3, a scale of 1.5 gives
    // 0.75, and speeds 0.3 to 2 then give 0.3 + 0.75 * 1.7 = 1.575.
    const float smallness = InverseLerp(parameter.maxScale, parameter.minScale, scale);
    _speed = parameter.isScaleSpeed ? Lerp(parameter.minSpeed, parameter.maxSpeed, smallness)
                                    : Random::Range(parameter.minSpeed, parameter.maxSpeed);
    if (_behavior == OrbBehaviorType::Burst) {
        _direction = Normalized(Random::InsideUnitCircle());
    } else if (_behavior != OrbBehaviorType::Float) {
        _speed = 0;
    }
}

void OrbInstance::Update(float deltaTime) {
    _timeAlive += deltaTime;
    if (_behavior == OrbBehaviorType::Float) Wander();
    _object->transform.position += Vector3(_direction * deltaTime * _speed, 0);

    // Orbs that do not blink keep the opacity set at construction, in infrared too.
    if (!_isCanBlink || !_renderer) return;
    // The absolute value keeps the pulse within 0 to 1 and doubles its rate: at frequency 3 it
    // repeats about every 1.05 seconds.
    const float pulse = std::abs(std::sin(_timeAlive * _blinkFrequency + _blinkTimeOffset));
    _renderer->color.a = (IsInfraredMode ? IsInfraredModeAlpha : _alpha) * pulse;
}

void OrbInstance::Wander() {
    _direction = Normalized(LerpUnclamped(_direction, _nextDirection, TurnPerUpdate));
    const float now = Time::Now();
    if (DegreesBetween(_direction, _nextDirection) > SettledDegrees || now - _lastTurnTime < SecondsBetweenTurns)
        return;

    // The time is noted even if the candidate below is refused as too sharp, so the next try is a
    // second away.
    _lastTurnTime = now;
    // The instance id picks the row of noise, so that orbs turn differently at the same moment.
    const Vector2 at(now * 0.5f, static_cast<float>(_object->InstanceId()) * 0.1f);
    const Vector2 noise(Random::PerlinNoise(at.x, at.y), Random::PerlinNoise(at.x + 100, at.y + 100));
    const Vector2 candidate = Normalized(noise - 0.5f);
    if (DegreesBetween(candidate, _direction) <= SharpestTurnDegrees) _nextDirection = candidate;
}

bool OrbInstance::IsExpired(const Camera& camera) const {
    if (!_renderer) return true;
    const Vector3 at = camera.WorldToViewportPoint(_object->WorldPosition());
    // The depth test is needed because a point behind the camera can still project into the 0 to 1
    // range.
    const bool isInPicture = at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1 && at.z > 0;
    // The lifetime is a minimum. An orb with 3 seconds that is outside at 2 flies on, which gives
    // a new one time to drift in; one still in the picture at 8 stays.
    return !isInPicture && _timeAlive >= _lifeTime;
}

}  // namespace orvale
