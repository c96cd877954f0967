/*
 * Connects callbacks to a slider's press, release and value events. The `AddTo` functions do the
 * subscribing; the others call them with a null owner and hand the result over as a
 * `ScopedSubscription`. The functions that take a button mode only choose between the press and
 * the release.
 */
#include "framework/presentation/controls/slider_ex_func.h"

namespace orvale::SliderExFunc {

Subscription ObservePointerDownAddTo(Target slider, Action action, Owner owner) {
    return slider->OnPointerDownAsObservable().Subscribe(owner, action);
}

Subscription ObservePointerUpAddTo(Target slider, Action action, Owner owner) {
    return slider->OnPointerUpAsObservable().Subscribe(owner, action);
}

Subscription ObserveValueChangedAddTo(Target slider, ValueAction action, Owner owner) {
    // The action receives whole units: 50 for a raw value of 0.5 at a rate of 100.
    return slider->OnValueChangedAsObservable().Subscribe(owner, action);
}

Subscription ObserveEventAddTo(Target slider, ButtonMode buttonMode, Action action, Owner owner) {
    if (buttonMode == ButtonMode::PointerDown) return ObservePointerDownAddTo(slider, action, owner);
    if (buttonMode == ButtonMode::PointerUp) return ObservePointerUpAddTo(slider, action, owner);
    // Reached before anything has been subscribed, so a refused mode leaves no binding behind.
    throw UnsupportedButtonMode(buttonMode);
}

ScopedSubscription ObservePointerDown(Target slider, Action action) {
    // With no owner to end it, the binding hangs on the returned object, so a caller that drops
    // the result loses the binding at once.
    return ObservePointerDownAddTo(slider, action, nullptr);
}

ScopedSubscription ObservePointerUp(Target slider, Action action) {
    return ObservePointerUpAddTo(slider, action, nullptr);
}

ScopedSubscription ObserveValueChanged(Target slider, ValueAction action) {
    return ObserveValueChangedAddTo(slider, action, nullptr);
}

ScopedSubscription ObserveEvent(Target slider, ButtonMode buttonMode, Action action) {
    return ObserveEventAddTo(slider, buttonMode, action, nullptr);
}

}  // namespace orvale::SliderExFunc
