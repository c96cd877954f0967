/*
 * Holds the animations tied to an anomaly's moments and plays each at most once per Setup.
 * PlayAnimation starts those without a delay and gives the others a due point;
 * UpdateDelayedAnimation has to be called repeatedly to start them when it is reached.
 */
#include "game/anomaly/linked/linked_animations.h"

#include "game/anomaly/context/shift_time.h"

namespace orvale {

void LinkedAnimations::Setup(Ref<SceneObject> target, const std::vector<AnomalyAnimationData>& animations) {
    _target = std::move(target);
    _entries.clear();
    for (const AnomalyAnimationData& animation : animations) {
        if (!animation.stateName.empty()) _entries.push_back({animation});
    }
}

void LinkedAnimations::PlayAnimation(AnomalyIgnitionType type) {
    for (Entry& entry : _entries) {
        // An entry already played or waiting is passed over, so announcing a moment twice neither
        // replays it nor restarts its delay.
        if (entry.type != type || entry.isPlayed || entry.ignitionTiming) continue;
        if (entry.millisecond == 0) {
            Play(entry);
        } else {
            // A hold is measured from 0, so 500 is due at half the hold. On the clock, 500
            // announced at 12000 is due at 12500.
            const int64_t from = type == AnomalyIgnitionType::Reporting ? 0 : ShiftTime::RealNow();
            entry.ignitionTiming = from + entry.millisecond;
        }
    }
}

void LinkedAnimations::UpdateDelayedAnimation(const std::function<bool(int64_t)>& hasHoldReached) {
    for (Entry& entry : _entries) {
        if (entry.isPlayed || !entry.ignitionTiming) continue;
        const bool isDue = entry.type == AnomalyIgnitionType::Reporting ? hasHoldReached(*entry.ignitionTiming)
                                                                        : ShiftTime::RealNow() >= *entry.ignitionTiming;
        if (isDue) Play(entry);
    }
}

void LinkedAnimations::Play(Entry& entry) {
    // Set whatever comes back, so an entry without an animation object is not tried again; the
    // methods below test for that object.
    entry.isPlayed = true;
    entry.animationObject = _animationManager.AddAnimationObject(_target, entry.stateName, {}, entry.isLoop);
}

void LinkedAnimations::StopLoopAnimation() const {
    for (const Entry& entry : _entries) {
        // The entry stays marked as played, so a stopped loop does not start again.
        if (entry.isLoop && entry.animationObject) _animationManager.StopLoopAnimation(entry.animationObject);
    }
}

std::vector<AnimationObjectPtr> LinkedAnimations::GetPlayAnimation(AnomalyIgnitionType type) const {
    std::vector<AnimationObjectPtr> played;
    for (const Entry& entry : _entries) {
        if (entry.type == type && entry.animationObject) played.push_back(entry.animationObject);
    }
    return played;
}

}  // namespace orvale
