#pragma once

#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/controls/check_box_button.h"
#include "game/frontend/warning/pre_start_warning_scene_data.h"

namespace orvale {

/// The page of the oath. Signing it leads through two warnings and the name registration, and only then is the consent
/// saved; turning it down ends the application.
class WrittenOathController final : public CustomComponent {
public:
    /// The record is passed on to the warning scene as it is.
    void Setup(std::shared_ptr<PreStartWarningSceneData> sceneData);

private:
    Task<> OnPlay();

    Ref<SceneObject> _containerObject;
    Ref<ButtonEx> _playButton;
    Ref<ButtonEx> _backButton;
    Ref<CheckBoxButton> _agreeCheckBoxButton;
    std::shared_ptr<PreStartWarningSceneData> _sceneData;
    bool _isPlay = false;

    ORVALE_FIELDS(WrittenOathController, CustomComponent, _containerObject, _playButton, _backButton,
                  _agreeCheckBoxButton)
};

}  // namespace orvale
