#pragma once

#include <string>

#include "framework/core/animation/animation_manager.h"
#include "framework/core/managers/custom_component.h"

namespace orvale {

/// One scene of a lost shift: hidden until it is played, with a sound and its animator's state "Play", and then left
/// on screen.
class FailureEffectElement : public CustomComponent {
public:
    void Setup();
    Task<> PlayAsync();
    bool IsCompletion() const { return _isCompletion; }

private:
    /// In milliseconds.
    float _animBeforePlaybackWaitTime = 0;
    float _animAfterPlaybackWaitTime = 0;

    /// Empty for silence.
    std::string _soundAccessKey;
    bool _isNoAnimation = false;

    AnimationManager _animationManager;
    bool _isCompletion = false;

    ORVALE_FIELDS(FailureEffectElement, CustomComponent, _animBeforePlaybackWaitTime, _animAfterPlaybackWaitTime,
                  _soundAccessKey, _isNoAnimation)
};

/// The one that comes before any other: the monitor switching off.
class FailureEffectTvOffElement final : public FailureEffectElement {
    ORVALE_FIELDS(FailureEffectTvOffElement, FailureEffectElement)
};

}  // namespace orvale
