#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace orvale {

/// Plays one state of its controller at a time on its object and the descendants, while it is active and enabled.
/// A state that has ended writes nothing more, and what a state does not key stays as it is.
class Animator : public Component {
public:
    /// Null when there is no controller or it has no such state.
    Asset<AnimationClip> FindClip(const std::string& state) const;

    /// Starts a state at a ratio of its length; it shows with the next `Advance`. An unknown state changes nothing.
    void Play(const std::string& state, float normalizedTime = 0);

    /// Lets time pass and writes the pose; the frame loop does this. 0 applies the pose where it stands.
    void Advance(float seconds);

    /// Empty until a state has been started.
    const std::string& CurrentState() const { return _state; }

    /// How many times the length of the current state has passed: 1 at its end, and on beyond.
    float NormalizedTime() const { return static_cast<float>(_normalizedTime); }

    Asset<AnimatorController> controller;
    float speed = 1;
    bool isUnscaled = false;

private:
    /// Replaced whole by `Play`, which the hooks of a keyed object may call in the middle of a pose.
    struct Playing {
        Asset<AnimationClip> clip;
        std::vector<Track::Target> targets;
        bool hasEnded = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::string _state;
    double _normalizedTime = 0;
    std::shared_ptr<Playing> _playing;
    ScopedSubscription _tick;

    ORVALE_FIELDS(Animator, Component, controller, speed, isUnscaled)
};

}  // namespace orvale
