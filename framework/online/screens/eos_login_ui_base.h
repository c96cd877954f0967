#pragma once

#include <functional>
#include <string>

#include "framework/core/collections/serializable_dictionary.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/controls/button_ex.h"

namespace orvale {

/// A screen with one button to a provider. While it is enabled it follows the scene's `EOSLoginController`, and
/// cancels an attempt that takes too long.
class EOSLoginUIBase : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;
    void SetLoginButtonPointerUpSe(AudioLoadType audioType, const std::string& accessKey);

    /// For the screen's owner to set; any may be empty.
    std::function<void()> CloseAction;
    std::function<void()> LoginSuccessAction;
    std::function<void(const std::string& error)> LoginFailureAction;
    std::function<void(bool isLoading)> OnLoadingStateChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnCloseButtonClicked();
    virtual void OnLoginStarted();
    /// The buttons stay switched off.
    virtual void OnLoginSucceeded();
    virtual void OnLoginFailed(const std::string& error);
    virtual void StartLoginWithProvider(const std::string& name);
    virtual void ShowLoading(bool show);
    virtual void SetButtonsInteractable(bool isInteractable);
    virtual void UpdateUIState();
    virtual bool CanStartLogin();

    virtual void HandleLoginSuccess() = 0;
    virtual void HandleLoginError(const std::string& error) = 0;

    /// By the provider's name.
    SerializableDictionary<std::string, Ref<ButtonEx>> _loginButtons;
    /// In scaled seconds; 0 or less is no limit.
    float _loginTimeoutSeconds = 180;

private:
    void StartLoginTimeout();
    void CancelLoginTimeout() { _timeoutCts.Reset(); }
    Task<> TimeOutAsync(float seconds, CancellationToken token);

    Ref<ButtonEx> _closeButton;
    CtsHelper _timeoutCts;

    ORVALE_FIELDS(EOSLoginUIBase, CustomComponent, _loginButtons, _closeButton, _loginTimeoutSeconds)
};

}  // namespace orvale
