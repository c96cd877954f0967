#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "framework/core/state/cts_helper.h"

namespace orvale {

struct AnimationObject;
using AnimationObjectPtr = std::shared_ptr<AnimationObject>;

/// `previous` is null for a manager's first play, and once the play before has ended.
using AnimationAction = std::function<void(AnimationObjectPtr previous, AnimationObjectPtr current)>;

/// One play of an `AnimationManager`. Its owner may keep it, to stop it or to start it again.
struct AnimationObject {
    /// Such as "10452_Open_False": the object's id, the state and `isLoop`.
    std::string key;
    Ref<SceneObject> obj;
    Ref<Animator> animator;
    std::string stateName;
    bool isLoop = false;

    /// Whether this play still repeats.
    bool isCurrentLoop = false;
    AnimationAction beforeAction;

    /// Raised after the last pass, also when the play was cancelled.
    AnimationAction afterAction;
    std::optional<CtsHelper> ctsHelper;
};

}  // namespace orvale
