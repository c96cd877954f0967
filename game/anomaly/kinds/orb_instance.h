#pragma once

#include "engine/render/sprite_renderer.h"

namespace orvale {

/// Wandering, or in a straight line.
BOOST_DEFINE_FIXED_ENUM_CLASS(OrbBehaviorType, int32_t, Float, Burst)

/// One sort of orb: the ranges that each is drawn from. Times are seconds, speeds world units a second.
struct OrbBehaviorParameter {
    int weight = 1;
    OrbBehaviorType behaviorType = OrbBehaviorType::Float;
    float minScale = 1, maxScale = 1;
    float minAlpha = 0.3f, maxAlpha = 1;
    float minLifeTime = 2, maxLifeTime = 5;
    float minSpeed = 0.3f, maxSpeed = 2;

    /// The smaller, the faster; otherwise the speed is drawn too.
    bool isScaleSpeed = true;
    float canBlinkPercent = 0.5f;

    /// In radians a second.
    float minBlinkFrequency = 0.5f, maxBlinkFrequency = 3;

    ORVALE_RECORD(OrbBehaviorParameter, weight, behaviorType, minScale, maxScale, minAlpha, maxAlpha, minLifeTime,
                  maxLifeTime, minSpeed, maxSpeed, isScaleSpeed, canBlinkPercent, minBlinkFrequency, maxBlinkFrequency)
};

/// One flight of one orb.
class OrbInstance {
public:
    static constexpr float IsInfraredModeAlpha = 0.8f;

    /// Shows the object, and heads it from where it now stands roughly towards the camera's axis.
    OrbInstance(Ref<SceneObject> object, const OrbBehaviorParameter& parameter, const Camera& camera);

    const Ref<SceneObject>& Object() const { return _object; }
    void Update(float deltaTime);

    /// Never while it is in the picture.
    bool IsExpired(const Camera& camera) const;

    /// It then blinks up to `IsInfraredModeAlpha` in place of its own opacity.
    bool IsInfraredMode = false;

private:
    void Wander();

    Ref<SceneObject> _object;
    Ref<SpriteRenderer> _renderer;
    OrbBehaviorType _behavior;

    /// Drawn in this order.
    float _lifeTime;
    float _blinkFrequency;
    float _blinkTimeOffset;
    bool _isCanBlink;
    float _alpha;

    float _timeAlive = 0;
    float _speed = 0;
    Vector2 _direction{0};
    Vector2 _nextDirection{0};
    float _lastTurnTime;
};

}  // namespace orvale
