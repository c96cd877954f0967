/*
 * Initialises the options controller, connects the opener's actions to it, and then updates it
 * once a frame until the popup closes.
 */
#include "game/options/option_popup.h"

#include "engine/tasks/wait.h"
#include "engine/time/time.h"

namespace orvale {

void OptionPopup::Setup() {
    if (!_isInitialize) SetupAsync().Forget();
}

Task<> OptionPopup::SetupAsync() {
    CtsHelperEx::Setup(_updateOptionCtsHelper);
    co_await _optionController->InitializeAsync(Time::DeltaTime());

    if (const auto data = GetReceptionData<OptionPopupReceptionData>()) {
        if (data->onApplyAction) _optionController->OnApplyAction.Subscribe(this, data->onApplyAction);
        if (data->onBackAction) _optionController->OnBackAction.Subscribe(this, data->onBackAction);
    }
    // Subscribed after the opener's action, which is to run before the popup closes.
    _optionController->OnBackAction.Subscribe(this, &OptionPopup::ClosePopup);
    UpdateOption().Forget();
}

Task<> OptionPopup::UpdateOption() {
    // Checked again each frame: once OnClose has disposed of the helper, the loop ends by itself.
    while (CtsHelperEx::IsActiveSafe(_updateOptionCtsHelper)) {
        co_await _optionController->UpdateAsync(Time::DeltaTime());
        co_await NextFrame(DestroyToken());
    }
}

void OptionPopup::OnClose() {
    CtsHelperEx::TryDispose(_updateOptionCtsHelper);
    BasePopupController::OnClose();
}

}  // namespace orvale
