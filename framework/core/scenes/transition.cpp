/*
 * Slides the cover from its present value to closed or open over a run of frames. The two public
 * fades only choose the end value, and FadeAsync does the rest. It works through the image found
 * in Initialize, which must therefore have run first.
 */
#include "framework/core/scenes/transition.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

void Transition::Initialize() {
    _fadeImage = GetComponent<FadeImageEx>();
    if (!_fadeImage)
        return CustomLogger::Error("FrameworkError", "Transition", "FadeImageEx がアタッチされていません。");
    _fadeImage->Setup();
}

Task<> Transition::FadeInAsync(float duration, Callback onFadeInStart, Callback onFadeInEnd) {
    return FadeAsync(duration, FadeInEndValue, std::move(onFadeInStart), std::move(onFadeInEnd));
}

Task<> Transition::FadeOutAsync(float duration, Callback onFadeOutStart, Callback onFadeOutEnd) {
    return FadeAsync(duration, FadeOutEndValue, std::move(onFadeOutStart), std::move(onFadeOutEnd));
}

Task<> Transition::FadeAsync(float duration, float endValue, Callback onFadeStart, Callback onFadeEnd) {
    // Raised before the start callback and lowered before the end callback, so the end callback
    // can begin another fade.
    _isTransition = true;
    if (onFadeStart) onFadeStart();

    const float start = FadeValue();
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::DeltaTime();
        SetFadeValue(Lerp(start, endValue, elapsed / duration));
    }
    // Frame times seldom add up to the duration exactly, and a duration of 0 skips the loop, so
    // the end value is set outright.
    SetFadeValue(endValue);

    _isTransition = false;
    if (onFadeEnd) onFadeEnd();
}

}  // namespace orvale
