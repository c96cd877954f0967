#pragma once

#include "framework/presentation/controls/check_box_button.h"
#include "framework/presentation/text/text_controller.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

/// A popup with the user id, which is hidden until asked for and can be copied either way.
class UserIdPopup : public ButtonPopup {
public:
    static constexpr const char* HiddenText = "●●●●●●●●●●●●●●●●●●●●●";

    void SetIdView(bool isIdView) const;
    static void OnCopy();

protected:
    void Setup() override;

private:
    Ref<ButtonEx> _closeButton;
    Ref<TextController> _userIdTextController;
    Ref<CheckBoxButton> _idViewCheckBox;
    Ref<ButtonEx> _copyButton;

    ORVALE_FIELDS(UserIdPopup, ButtonPopup, _closeButton, _userIdTextController, _idViewCheckBox, _copyButton)
};

/// Shows the player's name, which can be changed from here, and their id.
class MemberInquiryPopupController final : public UserIdPopup {
public:
    void SetUserName() const;
    Task<> OnRewrite();

private:
    std::string PauseTag() const override { return "MemberInquiryPopup"; }
    void Setup() override;

    Ref<TextController> _userNameTextController;
    Ref<ButtonEx> _userNameRewriteButton;

    ORVALE_FIELDS(MemberInquiryPopupController, UserIdPopup, _userNameTextController, _userNameRewriteButton)
};

/// Registers the user id with the web API, apart from any name. No screen opens it.
class RegisterMenuPopup final : public UserIdPopup {
public:
    static constexpr const char* RegisterSituationSaveKey = "IsRegister";

private:
    std::string PauseTag() const override { return "TitleMenuPopup"; }
    void Setup() override;
    Task<> RegisterAsync();
    void LockRegisterButton() const;

    Ref<TextController> _messageTextController;
    Ref<ButtonEx> _registerButton;

    ORVALE_FIELDS(RegisterMenuPopup, UserIdPopup, _messageTextController, _registerButton)
};

/// Says that `RegisterMenuPopup` has registered the id.
class RegisterSuccessPopup final : public ButtonPopup {
    std::string PauseTag() const override { return "RegisterSuccessPopup"; }
    void Setup() override;

    Ref<TextController> _messageTextController;
    Ref<ButtonEx> _decisionButton;

    ORVALE_FIELDS(RegisterSuccessPopup, ButtonPopup, _messageTextController, _decisionButton)
};

}  // namespace orvale
