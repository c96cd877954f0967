#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/core/animation/animation_manager.h"
#include "game/anomaly/linked/linked_action_data.h"

namespace orvale {

/// Plays the animations tied to the moments of an anomaly or a decoy, each at most once.
class LinkedAnimations {
public:
    void Setup(Ref<SceneObject> target, const std::vector<AnomalyAnimationData>& animations);

    /// Plays those of the moment that have no delay, and arms the others.
    void PlayAnimation(AnomalyIgnitionType type);

    /// Plays the armed ones that are due; `hasHoldReached` decides for those tied to `Reporting`.
    void UpdateDelayedAnimation(const std::function<bool(int64_t timing)>& hasHoldReached);
    void StopLoopAnimation() const;

    std::vector<AnimationObjectPtr> GetPlayAnimation(AnomalyIgnitionType type) const;

private:
    struct Entry : AnomalyAnimationData {
        std::optional<int64_t> ignitionTiming;
        bool isPlayed = false;
        AnimationObjectPtr animationObject;
    };

    void Play(Entry& entry);

    Ref<SceneObject> _target;
    std::vector<Entry> _entries;
    AnimationManager _animationManager;
};

}  // namespace orvale
