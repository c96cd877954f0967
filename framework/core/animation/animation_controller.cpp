#include "framework/core/animation/animation_controller.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"

namespace orvale::AnimationController {

void ApplyProperties(const Ref<Animator>& animator, const std::string& stateName, float ratio) {
    if (!animator || !animator->FindClip(stateName)) return;
    animator->Play(stateName, Clamp01(ratio));
    animator->Advance(0);
    animator->SetEnabled(false);
}

Task<> Play(Ref<Animator> animator, std::string stateName, CancellationToken token) {
    if (!animator) co_return;
    animator->SetEnabled(true);
    if (!animator->Owner()->IsActiveInHierarchy()) co_return;
    animator->Play(stateName);
    co_await WaitUntil([&] {
        return token.IsCancelled() || !animator ||
               (animator->CurrentState() == stateName && animator->NormalizedTime() >= 1);
    });
}

float GetAnimationTime(const Ref<Animator>& animator, const std::string& stateName) {
    const Asset<AnimationClip> clip = animator ? animator->FindClip(stateName) : nullptr;
    return clip ? clip->Length() : 0;
}

}  // namespace orvale::AnimationController
