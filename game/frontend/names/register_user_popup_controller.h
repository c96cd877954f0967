#pragma once

#include "framework/presentation/controls/button_ex.h"
#include "game/frontend/names/name_entry_popup.h"

namespace orvale {

/// Asks for the player's name on the first run, and cannot be left without one. The web API learns that the user id
/// exists; the name stays on the device.
class RegisterUserPopupController final : public NameEntryPopup {
public:
    static constexpr const char* NameReplacementTag = "%_user_name_%";

private:
    void Setup() override;
    Task<> OnRegister();

    Ref<SceneObject> _registerObject;
    Ref<ButtonEx> _registerButton;
    Ref<SceneObject> _completionObject;
    Ref<TextController> _nameTextController;
    Ref<ButtonEx> _decisionButton;

    ORVALE_FIELDS(RegisterUserPopupController, NameEntryPopup, _registerObject, _registerButton, _completionObject,
                  _nameTextController, _decisionButton)
};

}  // namespace orvale
