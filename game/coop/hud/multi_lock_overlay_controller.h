#pragma once

#include <map>

#include "framework/core/managers/custom_component.h"
#include "framework/core/settings/language_type.h"
#include "framework/presentation/text/text_controller.h"
#include "game/effects/glitch/text_glitch_controller.h"

namespace orvale {

/// What covers the view while an anomaly holds both players' controls until one of them reports it.
class MultiLockOverlayController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Each starts the message's interference once.
    void Show();
    void Hide();

    bool IsShowing() const { return _isShowing; }

private:
    Ref<SceneObject> _overlayRoot;
    Ref<TextController> _messageTextController;
    Ref<TextGlitchController> _glitch;

    /// The face that the message takes in a language, where it has one of its own.
    std::map<LanguageType, Asset<Font>> _vfxMaterialList;

    bool _isShowing = false;

    ORVALE_FIELDS(MultiLockOverlayController, CustomComponent, _overlayRoot, _messageTextController, _glitch,
                  _vfxMaterialList)
};

}  // namespace orvale
