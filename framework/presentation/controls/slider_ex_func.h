#pragma once

#include <functional>

#include "framework/presentation/controls/button_mode.h"
#include "framework/presentation/controls/slider_ex.h"

/// How screens bind their sliders. An `AddTo` subscription ends with its owner, which is a component or a scene object;
/// the others last while they are kept.
namespace orvale::SliderExFunc {

using Target = const Ref<SliderEx>&;
using Action = const std::function<void()>&;
using ValueAction = const std::function<void(int)>&;
using Owner = const Ref<const Object>&;

Subscription ObservePointerDownAddTo(Target slider, Action action, Owner owner);
Subscription ObservePointerUpAddTo(Target slider, Action action, Owner owner);
Subscription ObserveValueChangedAddTo(Target slider, ValueAction action, Owner owner);

/// Throws for any mode but a press and a release.
Subscription ObserveEventAddTo(Target slider, ButtonMode buttonMode, Action action, Owner owner);

ScopedSubscription ObservePointerDown(Target slider, Action action);
ScopedSubscription ObservePointerUp(Target slider, Action action);
ScopedSubscription ObserveValueChanged(Target slider, ValueAction action);
ScopedSubscription ObserveEvent(Target slider, ButtonMode buttonMode, Action action);

}  // namespace orvale::SliderExFunc
