#pragma once

#include <functional>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/maths/scalar.h"
#include "engine/tasks/task.h"

namespace orvale {

struct TweenOptions {
    static constexpr int Forever = -1;

    float seconds = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
    int loops = 1;

    /// Every second loop runs backwards.
    bool isYoyo = false;
    bool isUnscaled = false;
    CancellationToken token;
};

/// Calls `apply` with the eased ratio: with 0 inside the call, before any delay, and then once a frame to the end.
/// The task is cancelled, and the value left where it is, when `owner` is destroyed or the token is cancelled, so
/// `apply` may capture the owner. Await one tween after another for a sequence.
Task<> Tween(Ref<const Object> owner, TweenOptions options, std::function<void(float)> apply);

/// The same for a number, a vector or a colour:
/// `Tween(this, 0.f, 1.f, {.seconds = 0.3f, .ease = Ease::OutBack}, [this](float x) { SetAlpha(x); })`.
template <class T>
Task<> Tween(Ref<const Object> owner, T from, T to, TweenOptions options,
             std::type_identity_t<std::function<void(T)>> apply) {
    return Tween(std::move(owner), std::move(options), [from, to, apply = std::move(apply)](float ratio) {
        apply(ratio == 1 ? to : LerpUnclamped(from, to, ratio));
    });
}

/// Cancels every tween of `owner`; none of them writes again.
void StopTweens(const Object* owner);

}  // namespace orvale
