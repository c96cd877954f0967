#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "framework/core/animation/animation_object.h"

namespace orvale {

enum class AnimationState { Undefined, StartBefore, StartAfter, EndBefore, EndAfter };
BOOST_DESCRIBE_ENUM(AnimationState, Undefined, StartBefore, StartAfter, EndBefore, EndAfter)

/// Plays named animator states for one owner, who keeps it as a field. Starting a play cancels the one started last.
/// Plays run on when the manager has gone, but raise no more actions, so an action may capture the manager's owner.
class AnimationManager {
public:
    static constexpr size_t MaxCapacity = 10;

    AnimationManager();
    AnimationManager(AnimationManager&&) = default;
    AnimationManager& operator=(AnimationManager other);
    ~AnimationManager();

    /// Without an animator it uses the object's own. `beforeAction` and the first pose come inside the call.
    AnimationObjectPtr AddAnimationObject(Ref<SceneObject> obj, std::string stateName, Ref<Animator> animator = {},
                                          bool isLoop = false, AnimationAction beforeAction = {},
                                          AnimationAction afterAction = {});

    /// Starts a kept play again.
    AnimationObjectPtr AddAnimationObject(AnimationObjectPtr animationObject);

    /// Like `AddAnimationObject`, but only poses the state's start until it is activated.
    AnimationObjectPtr PreloadAddAnimationObject(Ref<SceneObject> obj, std::string stateName,
                                                 Ref<Animator> animator = {}, bool isLoop = false,
                                                 AnimationAction beforeAction = {}, AnimationAction afterAction = {});
    void ActivatePreloadedAnimation(AnimationObjectPtr animationObject);

    /// Holds the animator at a ratio of the state.
    void ApplyAnimationProperties(const Ref<SceneObject>& obj, const std::string& stateName, Ref<Animator> animator,
                                  float ratio) const;
    void ApplyAnimationProperties(const AnimationObjectPtr& animationObject, float ratio) const;

    /// A stopped or cancelled play ends in the next frame; the animator runs on to the end of its state.
    void StopLoopAnimation(const AnimationObjectPtr& animationObject) const;
    void CancelAnimation(const AnimationObjectPtr& animationObject) const;
    void CancelAnimation();

    /// The actions and passes of one play, without the bookkeeping of the operations that start one.
    Task<> PlayAnimation(AnimationObjectPtr animationObject);

    float GetAnimationTime(const AnimationObjectPtr& animationObject) const;

    /// The play that is running or preloaded under these values, or null.
    AnimationObjectPtr SafeGetAnimationObject(const Ref<SceneObject>& obj, const std::string& stateName,
                                              bool isLoop) const;

    /// Written by the play started last; one that a newer play replaced no longer writes it.
    orvale::AnimationState AnimationState() const;
    void SetAnimationState(orvale::AnimationState state);

private:
    class Plays;

    std::shared_ptr<Plays> _plays;
};

}  // namespace orvale
