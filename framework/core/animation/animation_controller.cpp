/*
 * Helpers that pose an animator at a point of a state, play a state to its end, or look one up by
 * name. `ApplyProperties` leaves the animator disabled and `Play` enables it again, so the two can
 * follow each other in either order.
 */
#include "framework/core/animation/animation_controller.h"

#include <fmt/format.h>

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/transform_ex.h"

namespace orvale::AnimationController {

void ApplyProperties(const Ref<Animator>& animator, const std::string& stateName, float ratio) {
    if (!HasState(animator, stateName)) return;
    animator->Play(stateName, Clamp01(ratio));
    // Applies the pose without letting time pass. It must come before disabling, which then holds
    // the pose still.
    animator->Advance(0);
    animator->SetEnabled(false);
}

Task<> Play(Ref<Animator> animator, std::string stateName, CancellationToken token) {
    if (!animator) co_return;
    animator->SetEnabled(true);
    // Waiting for a state that can never become current would hold its owner, such as a closing popup, for good.
    if (!HasState(animator, stateName)) {
        const std::string owner = TransformEx::GetHierarchyPath(animator->Owner());
        co_return CustomLogger::Warning("FrameworkWarning", "AnimationController",
                                        fmt::format("The animator of {} has no state \"{}\".", owner, stateName),
                                        animator.Get());
    }
    // In an inactive hierarchy the state would not move on, and the wait below would not end.
    if (!animator->Owner()->IsActiveInHierarchy()) co_return;
    animator->Play(stateName);
    co_await WaitUntil([&] {
        // Cancelling ends the wait like a finished animation, so the caller must look at its token
        // to tell them apart. The animator is tested first because it may be destroyed meanwhile.
        return token.IsCancelled() || !animator ||
               (animator->CurrentState() == stateName && animator->NormalizedTime() >= 1);
    });
}

bool HasState(const Ref<Animator>& animator, const std::string& stateName) {
    return animator && animator->FindClip(stateName);
}

float GetAnimationTime(const Ref<Animator>& animator, const std::string& stateName) {
    const Asset<AnimationClip> clip = animator ? animator->FindClip(stateName) : nullptr;
    return clip ? clip->Length() : 0;
}

}  // namespace orvale::AnimationController
