#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/input_field.h"
#include "framework/online/screens/lobby_screen.h"
#include "framework/presentation/controls/check_box_button.h"
#include "framework/presentation/controls/password_mask_helper.h"

namespace orvale {

/// What creating and joining share: a password that can be revealed, a way back, and one request at a time.
/// Enabling the screen empties the form, but does not end the wait for a request.
class LobbyForm : public LobbyScreen {
public:
    Task<> InitializeAsync(float deltaTime) override;

    std::function<void()> OnBackRequested;
    std::function<void(bool waiting)> OnLoadingStateChanged;

protected:
    using LobbyScreen::LobbyScreen;

    void Appear() override;

    virtual void OnBackButtonClicked() { Notify(OnBackRequested); }
    virtual void ResetForm();
    virtual void UpdateUIState() { SetWaiting(_isWaiting); }
    virtual void ShowLoading(bool show) { Notify(OnLoadingStateChanged, show); }
    virtual void SetButtonsInteractable(bool interactable) = 0;

    /// What is wrong with the form, if anything.
    virtual std::optional<std::string> ValidateInput() const = 0;
    virtual void HandleValidationError(const std::string& errorMessage) = 0;

    virtual bool GetUsePasswordMask() const { return true; }
    virtual InputField::Validation GetPasswordCharacterValidation() const { return InputField::Validation::Integer; }
    virtual char32_t GetPasswordMaskCharacter() const { return U'●'; }
    /// 0 keeps the field's own.
    virtual float GetPasswordMaskFontSize() const { return 0; }

    /// Whether there is a lobby manager and the form is valid; a complaint goes to its hook.
    bool CanSubmit();
    bool IsWaiting() const { return _isWaiting; }
    void SetWaiting(bool isWaiting);
    /// Ends the wait but leaves the buttons off, since the screen is about to go.
    void EndWaitingInSuccess();
    std::string TypedPassword() const { return _passwordInput ? _passwordInput->GetText() : ""; }

    Ref<InputField> _passwordInput;
    Ref<ButtonEx> _backButton;
    Ref<CheckBoxButton> _togglePasswordVisibilityCheckBox;

private:
    void ApplyPasswordMask();

    bool _isWaiting = false;
    PasswordMaskHelper _passwordMaskHelper;

    ORVALE_FIELDS(LobbyForm, LobbyScreen, _passwordInput, _backButton, _togglePasswordVisibilityCheckBox)
};

}  // namespace orvale
