#pragma once

#include <string>

#include "framework/core/managers/custom_component.h"
#include "framework/core/scenes/scene_info.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/common/scene_leaving.h"

namespace orvale {

/// The buttons of the mode select, and the silent sign-in that begins with it, for which the co-op button waits.
class ModeSelectController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

private:
    void EOSAutoLogin();
    void OnAutoLoginSucceeded();
    void OnAutoLoginFailed(const std::string& errorMessage);
    void UnsubscribeAutoLogin();

    Task<> OnSoloMode();
    Task<> OnMultiMode();
    Task<> OnBack();

    Ref<ButtonEx> _soloModeButton;
    Ref<ButtonEx> _multiModeButton;
    Ref<ButtonEx> _menuButton;
    Ref<ButtonEx> _backButton;
    bool _isChackAutoLogin = false;
    std::string _autoLoginProvider;
    SceneLeaving _leaving;

    ORVALE_FIELDS(ModeSelectController, CustomComponent, _soloModeButton, _multiModeButton, _menuButton, _backButton)
};

}  // namespace orvale
