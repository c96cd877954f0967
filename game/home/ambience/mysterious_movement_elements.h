#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/graphics/image.h"
#include "framework/core/animation/animation_manager.h"
#include "framework/core/managers/custom_component.h"
#include "game/effects/crt/simple_crt_controller.h"

namespace orvale {

/// One small thing that happens on a home screen: an object that shows, and plays a state of its animator once.
class MysteriousMovementElementBase : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    void Play();

    /// Puts the object back as it was placed.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    bool HasAnimation() const { return !_stateName.empty() && _animator && _animator->controller; }

protected:
    virtual void OnAnimationFinished() {}

private:
    void ResetAnimation();

    /// The element's own object when there is none.
    Ref<SceneObject> _animationObject;
    std::string _stateName;

    AnimationManager _animationManager;
    Ref<SceneObject> _targetObject;
    Ref<Animator> _animator;
    AnimationObjectPtr _playingAnimation;
    bool _isActiveOnInitialize = false;
    bool _isPlaying = false;

    ORVALE_FIELDS(MysteriousMovementElementBase, CustomComponent, _animationObject, _stateName)
};

/// A movement in the room around the monitors, which ends with its animation.
class MysteriousMovementCommonElement final : public MysteriousMovementElementBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

private:
    void OnAnimationFinished() override;

    ORVALE_FIELDS(MysteriousMovementCommonElement, MysteriousMovementElementBase)
};

/// Something that appears in one preview picture, and stays until the monitor moves on.
class MysteriousMovementMonitorElement final : public MysteriousMovementElementBase {
public:
    using DisplayMode = SimpleCRTController::DisplayMode;

    /// Data gives their sum.
    enum DisplayModeFlags : int32_t { None = 0, Normal = 1, NightVision = 2, Thermo = 4 };
    static DisplayModeFlags ToFlags(DisplayMode mode);

    Task<> InitializeAsync(float deltaTime) override;

    /// Makes this a layer over the preview picture of that index.
    void SetPicture(int spriteIndex, Asset<Sprite> layer);
    void SetDisplayMode(DisplayMode mode);

    bool CanAppear() const { return _displayModes != None; }
    bool IsVisibleForAltMode(DisplayMode altMode) const { return (_displayModes & (Normal | ToFlags(altMode))) != 0; }
    bool Matches(int spriteIndex, DisplayMode mode) const {
        return spriteIndex == _spriteIndex && (_displayModes & ToFlags(mode)) != 0;
    }

private:
    int _spriteIndex = 0;
    int32_t _displayModes = None;
    Ref<SimpleCRTController> _crtController;

    ORVALE_FIELDS(MysteriousMovementMonitorElement, MysteriousMovementElementBase, _spriteIndex, _displayModes,
                  _crtController)
};

/// An arrangement of the room that lasts for a whole visit.
class MysteriousMovementStaticCommonElement final : public CustomComponent {
public:
    struct StaticCommonData {
        bool isActive = false;
        Ref<SceneObject> target;

        ORVALE_RECORD(StaticCommonData, isActive, target)
    };

    void Apply();

private:
    std::vector<StaticCommonData> _datas;

    ORVALE_FIELDS(MysteriousMovementStaticCommonElement, CustomComponent, _datas)
};

}  // namespace orvale
