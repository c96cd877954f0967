#pragma once

#include "engine/ui/controls/input_field.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// The base of the popups that ask for the player's name: a field that takes only the allowed characters, and one
/// error text for every refusal.
class NameEntryPopup : public BasePopupController {
public:
    static constexpr float ErrorSeconds = 1;

    void OnClose() override;

protected:
    void Setup() override;

    /// Neither blank nor holding an NG word.
    static Task<bool> IsAcceptableAsync(std::string name);
    Task<> ShowErrorAsync();

    Ref<InputField> _nameInputField;

private:
    Ref<TextController> _errorMessageTextController;
    CtsHelper _errorMessageCtsHelper;

    ORVALE_FIELDS(NameEntryPopup, BasePopupController, _nameInputField, _errorMessageTextController)
};

}  // namespace orvale
