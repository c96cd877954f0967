#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/tasks/task.h"

/// The animator operations beneath `AnimationManager`. Without an animator they do nothing.
namespace orvale::AnimationController {

/// Poses the animator at a ratio of the state and leaves it disabled. An unknown state changes nothing.
void ApplyProperties(const Ref<Animator>& animator, const std::string& stateName, float ratio);

/// Plays the state once. It ends quietly when cancelled or destroyed, and at once on an inactive object; for an unknown
/// state only those end it.
Task<> Play(Ref<Animator> animator, std::string stateName, CancellationToken token = {});

/// In seconds; 0 for an unknown state.
float GetAnimationTime(const Ref<Animator>& animator, const std::string& stateName);

}  // namespace orvale::AnimationController
