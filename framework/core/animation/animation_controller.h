#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/tasks/task.h"

/// The animator operations beneath `AnimationManager`. Without an animator they do nothing.
namespace orvale::AnimationController {

/// Poses the animator at a ratio of the state and leaves it disabled. An unknown state changes nothing.
void ApplyProperties(const Ref<Animator>& animator, const std::string& stateName, float ratio);

/// Plays the state once. It ends quietly when cancelled or destroyed, and at once on an inactive object. A state that
/// the animator lacks ends it at once too, with a warning that names the animator.
Task<> Play(Ref<Animator> animator, std::string stateName, CancellationToken token = {});

bool HasState(const Ref<Animator>& animator, const std::string& stateName);

/// In seconds; 0 for an unknown state.
float GetAnimationTime(const Ref<Animator>& animator, const std::string& stateName);

}  // namespace orvale::AnimationController
