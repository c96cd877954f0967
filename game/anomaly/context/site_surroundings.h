#pragma once

#include "engine/tasks/task.h"

/// What the anomalies need of the site around them. The in-game scene's components implement these.
namespace orvale {

/// One room's backdrop and light.
class IBackground {
public:
    virtual ~IBackground() = default;

    virtual void Setup(float brightness) = 0;
    virtual void UpdateBrightness(float brightness, bool isThermographyMode) = 0;
};

/// The site's room tone and its passing sounds.
class IAmbienceSound {
public:
    virtual ~IAmbienceSound() = default;

    virtual void SetMuteBgm(bool isMute) = 0;
    virtual void SetMuteSe(bool isMute) = 0;
};

/// What the player sees on losing the shift.
class IFailureEffect {
public:
    virtual ~IFailureEffect() = default;

    virtual void Setup() = 0;
    virtual Task<> PlayAsync(float cameraPositionX, int locationIndex) = 0;
};

}  // namespace orvale
