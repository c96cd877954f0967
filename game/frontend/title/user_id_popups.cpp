/*
 * Fills the popups that are built around the user id. UserIdPopup::Setup wires the shared parts,
 * and the two derived popups call it before adding a name or a registration button. A successful
 * registration is recorded in the save file, so the button is locked again the next time that
 * popup is set up.
 */
#include "game/frontend/title/user_id_popups.h"

#include "engine/system/clipboard.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/state/game_manager.h"
#include "game/common/names/cmmon_define.h"
#include "game/frontend/web/web_api_client.h"

namespace orvale {
namespace {

constexpr const char* NewLineReplacementTag = "%_nl_%";

}  // namespace

void UserIdPopup::Setup() {
    CloseOnRelease(_closeButton);
    OnRelease(_copyButton, OnCopy);
    _idViewCheckBox->Setup(ButtonMode::PointerUp, false);
    _idViewCheckBox->onClicked.Subscribe(this, [this](bool isChecked) { SetIdView(isChecked); });
    // Puts the mask up at once, without waiting for the first click on the check box.
    SetIdView(false);
}

void UserIdPopup::SetIdView(bool isIdView) const {
    _userIdTextController->SetLiteralText(isIdView ? GameManager::Instance().UserID : HiddenText);
}

void UserIdPopup::OnCopy() {
    // Reads the id from its source and not from the text on screen, which may be the mask.
    Clipboard::Instance().SetText(GameManager::Instance().UserID);
}

void MemberInquiryPopupController::Setup() {
    UserIdPopup::Setup();
    OnRelease(_userNameRewriteButton, [this] { OnRewrite().Forget(); });
    SetUserName();
}

void MemberInquiryPopupController::SetUserName() const {
    _userNameTextController->SetLiteralText(SaveFile::Instance().GetString(CmmonDefine::UserName));
}

Task<> MemberInquiryPopupController::OnRewrite() {
    const PopupOption stretched{.isStretch = true};
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync("RenameUserPopup", "RenameUserPopup", stretched);
    // This popup can be gone by the time the awaited one closes. If it is still there, the name is
    // read from the save file again, whether or not it was changed.
    if (_userNameTextController) SetUserName();
}

void RegisterMenuPopup::Setup() {
    UserIdPopup::Setup();
    _messageTextController->SetReplacement(NewLineReplacementTag, "\n");
    OnRelease(_registerButton, [this] { RegisterAsync().Forget(); });
    if (SaveFile::Instance().GetBool(RegisterSituationSaveKey)) LockRegisterButton();
}

Task<> RegisterMenuPopup::RegisterAsync() {
    if (!co_await WebApiClient::Instance().RegisterUserAsync(GameManager::Instance().UserID)) co_return;
    SaveFile::Instance().SetBool(RegisterSituationSaveKey, true);
    // The flag is saved before this test, so a registration that succeeds after the popup has gone
    // is still remembered; only the button change and the success message are dropped.
    if (!_registerButton) co_return;
    LockRegisterButton();
    PopupManager::Instance()->ShowPopup("RegisterSuccessPopup", "TitleRegisterSuccessPopup", {.isStretch = true});
}

void RegisterMenuPopup::LockRegisterButton() const {
    _registerButton->SetInteractable(false);
    _registerButton->TextController()->SetText(24005_text);
}

void RegisterSuccessPopup::Setup() {
    _messageTextController->SetReplacement(NewLineReplacementTag, "\n");
    CloseOnRelease(_decisionButton);
}

}  // namespace orvale
