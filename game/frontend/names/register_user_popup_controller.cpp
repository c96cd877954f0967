/*
 * Checks the name, registers the user id, and only then saves the name and swaps the form for the
 * completion view. A refusal at either step shows the same error and leaves the form open. The
 * popup closes through the decision button.
 */
#include "game/frontend/names/register_user_popup_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/save/save_file.h"
#include "framework/core/state/game_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/names/cmmon_define.h"
#include "game/frontend/web/web_api_client.h"

namespace orvale {

void RegisterUserPopupController::Setup() {
    NameEntryPopup::Setup();
    SetActiveSafe(_registerObject, true);
    SetActiveSafe(_completionObject, false);
    ButtonExFunc::ObservePointerUpAddTo(_registerButton, [this] { OnRegister().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_decisionButton, [this] { ClosePopup(); }, this);
}

Task<> RegisterUserPopupController::OnRegister() {
    // Taken before the first await, so that it can still be asked after the request, when this
    // popup may be gone.
    const CancellationToken gone = DestroyToken();
    const std::string name = _nameInputField->GetText();
    if (!co_await IsAcceptableAsync(name)) co_return co_await ShowErrorAsync();

    // Off during the request, so that a second press cannot send another. Only a failure turns it
    // on again.
    _registerButton->SetInteractable(false);
    const bool isRegistered = co_await WebApiClient::Instance().RegisterUserAsync(GameManager::Instance().UserID);
    gone.ThrowIfCancelled();
    if (!isRegistered) {
        _registerButton->SetInteractable(true);
        co_return co_await ShowErrorAsync();
    }

    SaveFile::Instance().SetString(CmmonDefine::UserName, name);
    _nameTextController->SetLiteralReplacement(NameReplacementTag, name);
    SetActiveSafe(_completionObject, true);
    SetActiveSafe(_registerObject, false);
}

}  // namespace orvale
