/*
 * Binds actions to a button's throttled streams. The scoped functions pass a null owner to their
 * AddTo counterparts, and the two event functions choose the stream by mode. The button is used
 * without a check, so it must not be null.
 */
#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {
namespace ButtonExFunc {

Subscription ObserveClickAddTo(Button button, Action action, Owner owner) {
    // The stream is requested at this moment and takes the throttle the button has now. Binding
    // before the button's OnStart therefore uses the value set until then, not the 100 set there,
    // and later changes do not reach this subscription. The same holds for the functions below.
    return button->OnClickAsObservable().Subscribe(owner, action);
}

Subscription ObservePointerDownAddTo(Button button, Action action, Owner owner) {
    return button->OnPointerDownAsObservable().Subscribe(owner, action);
}

Subscription ObservePointerUpAddTo(Button button, Action action, Owner owner) {
    return button->OnPointerUpAsObservable().Subscribe(owner, action);
}

Subscription ObservePointerEnterAddTo(Button button, Action action, Owner owner) {
    return button->OnPointerEnterAsObservable().Subscribe(owner, action);
}

Subscription ObservePointerExitAddTo(Button button, Action action, Owner owner) {
    return button->OnPointerExitAsObservable().Subscribe(owner, action);
}

Subscription ObserveEventAddTo(Button button, ButtonMode buttonMode, Action action, Owner owner) {
    switch (buttonMode) {
        case ButtonMode::Click: return ObserveClickAddTo(button, action, owner);
        case ButtonMode::PointerDown: return ObservePointerDownAddTo(button, action, owner);
        case ButtonMode::PointerUp: return ObservePointerUpAddTo(button, action, owner);
        // Enter and exit end here although the enum has them; they are bound through their own
        // functions.
        default: throw UnsupportedButtonMode(buttonMode);
    }
}

ScopedSubscription ObserveClick(Button button, Action action) {
    // With no owner to end it, the subscription lives only as long as the returned object, so the
    // caller must keep that.
    return ObserveClickAddTo(button, action, nullptr);
}

ScopedSubscription ObservePointerDown(Button button, Action action) {
    return ObservePointerDownAddTo(button, action, nullptr);
}

ScopedSubscription ObservePointerUp(Button button, Action action) {
    return ObservePointerUpAddTo(button, action, nullptr);
}

ScopedSubscription ObservePointerEnter(Button button, Action action) {
    return ObservePointerEnterAddTo(button, action, nullptr);
}

ScopedSubscription ObservePointerExit(Button button, Action action) {
    return ObservePointerExitAddTo(button, action, nullptr);
}

ScopedSubscription ObserveEvent(Button button, ButtonMode buttonMode, Action action) {
    return ObserveEventAddTo(button, buttonMode, action, nullptr);
}

}  // namespace ButtonExFunc

Ref<TextController> ButtonExTextControllerFunc::GetTextController(const Ref<ButtonEx>& button, bool isLocalized) {
    const Ref<TextController> label = button->TextController().As<TextController>();
    // Runs on every call, so a later call with another flag sets the same label up again.
    if (label) label->Setup(isLocalized);
    return label;
}

}  // namespace orvale
