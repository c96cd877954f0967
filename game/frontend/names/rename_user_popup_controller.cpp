/*
 * Starts from the saved name and writes the edited one back once it passes the inherited check. A
 * refused name shows the error, leaves the save untouched and keeps the popup open; cancelling
 * closes it without writing anything.
 */
#include "game/frontend/names/rename_user_popup_controller.h"

#include "framework/core/save/save_file.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/names/cmmon_define.h"

namespace orvale {

void RenameUserPopupController::Setup() {
    NameEntryPopup::Setup();
    _nameInputField->SetText(SaveFile::Instance().GetString(CmmonDefine::UserName));
    ButtonExFunc::ObservePointerUpAddTo(_saveButton, [this] { OnSave().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_cancelButton, [this] { ClosePopup(); }, this);
}

Task<> RenameUserPopupController::OnSave() {
    const std::string name = _nameInputField->GetText();
    if (!co_await IsAcceptableAsync(name)) co_return co_await ShowErrorAsync();
    SaveFile::Instance().SetString(CmmonDefine::UserName, name);
    ClosePopup();
}

}  // namespace orvale
