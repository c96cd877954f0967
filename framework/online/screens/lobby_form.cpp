/*
 * Keeps the password mask and the waiting state of a lobby form in step with its controls. The
 * mask is worked out afresh from the check box at each change, and `_isWaiting` outlives a
 * disabling, so `Appear` can show a pending request again.
 */
#include "framework/online/screens/lobby_form.h"

namespace orvale {

Task<> LobbyForm::InitializeAsync(float deltaTime) {
    co_await LobbyScreen::InitializeAsync(deltaTime);
    OnRelease(_backButton, [this] { OnBackButtonClicked(); });
    if (_togglePasswordVisibilityCheckBox) {
        _togglePasswordVisibilityCheckBox->Setup(ButtonMode::PointerUp, false);
        _togglePasswordVisibilityCheckBox->onClicked.Subscribe(this, [this](bool) { ApplyPasswordMask(); });
    }
    ApplyPasswordMask();
}

void LobbyForm::Appear() {
    ResetForm();
    UpdateUIState();
}

void LobbyForm::ResetForm() {
    if (_passwordInput) _passwordInput->SetText("");
    if (_togglePasswordVisibilityCheckBox) _togglePasswordVisibilityCheckBox->SetChecked(false);
    // Masks again explicitly, without relying on `SetChecked` to raise `onClicked`.
    ApplyPasswordMask();
}

void LobbyForm::ApplyPasswordMask() {
    if (!_passwordInput) return;
    // Without a check box nothing can reveal the password.
    const bool isRevealed = _togglePasswordVisibilityCheckBox && _togglePasswordVisibilityCheckBox->IsChecked();
    _passwordMaskHelper.Apply(_passwordInput, GetUsePasswordMask() && !isRevealed, GetPasswordMaskCharacter(),
                              GetPasswordCharacterValidation(), GetPasswordMaskFontSize());
}

bool LobbyForm::CanSubmit() {
    // This refusal is silent; only a complaint about the input reaches the hook.
    if (!EOSLobbyManager::Instance()) return false;
    const auto complaint = ValidateInput();
    if (complaint) HandleValidationError(*complaint);
    return !complaint;
}

void LobbyForm::SetWaiting(bool isWaiting) {
    _isWaiting = isWaiting;
    ShowLoading(isWaiting);
    SetButtonsInteractable(!isWaiting);
}

void LobbyForm::EndWaitingInSuccess() {
    // With the flag down, the next `Appear` switches the buttons on again.
    _isWaiting = false;
    ShowLoading(false);
}

}  // namespace orvale
