#pragma once

#include <string>

#include "engine/render/light_2d.h"
#include "framework/core/animation/animation_manager.h"
#include "framework/core/managers/custom_component.h"
#include "game/anomaly/context/site_surroundings.h"

namespace orvale {

class Image;

/// One room's backdrop, which may be animated, and its light, whose opacity is the room's brightness.
class BackgroundController final : public CustomComponent, public IBackground {
public:
    static constexpr float BlackoutBrightness = 0;

    void Setup(float brightness) override;

    /// The heat camera sees the room at one brightness, whatever is asked for.
    void UpdateBrightness(float brightness, bool isThermographyMode) override;
    void UpdateBrightness(float brightness) { UpdateBrightness(brightness, false); }

    /// The light follows at the next update.
    void SetBlackout(bool isBlackout) { _isBlackout = isBlackout; }

    void PlayCustomAnimation(std::string stateName, bool isLoop);
    Ref<Image> FloorImage() const;

private:
    void OnDestroy() override;

    Ref<SceneObject> _light2DObject;
    Ref<SceneObject> _floorObject;

    /// Whether the backdrop loops its animator's state "Play".
    bool _isAnimation = false;
    float _thermoBrightness = 0.5f;

    AnimationManager _animationManager;
    AnimationObjectPtr _animationObject;
    Ref<Light2D> _light2D;
    bool _isBlackout = false;

    ORVALE_FIELDS(BackgroundController, CustomComponent, _light2DObject, _floorObject, _isAnimation, _thermoBrightness)
};

}  // namespace orvale
