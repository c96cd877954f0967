/*
 * Passes a title and a value on to two text controllers, each of which a layout may leave out.
 */
#pragma once

#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// One labelled figure of the payslip. Either text may be absent.
class SalaryDetailBodyInfo final : public CustomComponent {
public:
    // Sets both at once; the payslip uses the value setter alone, which leaves the title as it is.
    void SetInfo(std::string title, std::string value) {
        SetTitleInfo(std::move(title));
        SetValueInfo(std::move(value));
    }

    void SetTitleInfo(std::string title) {
        // Without a controller the text is dropped silently.
        if (_titleTextController) _titleTextController->SetText(std::move(title));
    }

    void SetValueInfo(std::string value) {
        if (_valueTextController) _valueTextController->SetText(std::move(value));
    }

private:
    Ref<TextController> _titleTextController;
    Ref<TextController> _valueTextController;

    ORVALE_FIELDS(SalaryDetailBodyInfo, CustomComponent, _titleTextController, _valueTextController)
};

}  // namespace orvale
