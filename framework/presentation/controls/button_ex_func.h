#pragma once

#include <functional>

#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/controls/button_mode.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// How screens bind their buttons: `ButtonExFunc::ObservePointerUpAddTo(_back, [this] { Leave(); }, this);`.
/// An `AddTo` subscription ends with its owner, which is a component or a scene object; the others last while they are
/// kept.
namespace ButtonExFunc {

using Button = const Ref<ButtonEx>&;
using Action = const std::function<void()>&;
using Owner = const Ref<const Object>&;

Subscription ObserveClickAddTo(Button button, Action action, Owner owner);
Subscription ObservePointerDownAddTo(Button button, Action action, Owner owner);
Subscription ObservePointerUpAddTo(Button button, Action action, Owner owner);
Subscription ObservePointerEnterAddTo(Button button, Action action, Owner owner);
Subscription ObservePointerExitAddTo(Button button, Action action, Owner owner);

/// Throws for any mode but a click, a press and a release.
Subscription ObserveEventAddTo(Button button, ButtonMode buttonMode, Action action, Owner owner);

ScopedSubscription ObserveClick(Button button, Action action);
ScopedSubscription ObservePointerDown(Button button, Action action);
ScopedSubscription ObservePointerUp(Button button, Action action);
ScopedSubscription ObservePointerEnter(Button button, Action action);
ScopedSubscription ObservePointerExit(Button button, Action action);
ScopedSubscription ObserveEvent(Button button, ButtonMode buttonMode, Action action);

}  // namespace ButtonExFunc

namespace ButtonExTextControllerFunc {

/// Sets the button's label up, if it has one.
Ref<TextController> GetTextController(const Ref<ButtonEx>& button, bool isLocalized);

}  // namespace ButtonExTextControllerFunc

}  // namespace orvale
