#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// A value between two buttons that step it back and forth.
class OptionStepper final : public Component {
public:
    /// `onStep` is told whether the step is to the next value.
    void Bind(const std::function<void(bool)>& onStep) {
        ButtonExFunc::ObservePointerUpAddTo(_previousButton, [onStep] { onStep(false); }, this);
        ButtonExFunc::ObservePointerUpAddTo(_nextButton, [onStep] { onStep(true); }, this);
    }

    void Show(std::string value) { _valueTextController->SetText(std::move(value)); }

private:
    Ref<TextController> _valueTextController;
    Ref<ButtonEx> _previousButton;
    Ref<ButtonEx> _nextButton;

    ORVALE_FIELDS(OptionStepper, Component, _valueTextController, _previousButton, _nextButton)
};

}  // namespace orvale
