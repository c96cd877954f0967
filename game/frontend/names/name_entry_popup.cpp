/*
 * Keeps what the name popups share: a filter on typing, a check on submitting, and an error text
 * that hides itself after ErrorSeconds.
 */
#include "game/frontend/names/name_entry_popup.h"

#include "engine/system/unicode.h"
#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/common/master_manager.h"
#include "game/common/names/cmmon_define.h"

namespace orvale {

void NameEntryPopup::Setup() {
    SetActiveSafe(_errorMessageTextController, false);
    // Runs for each added character; a null character stands for one that is not allowed.
    _nameInputField->filter = [](std::u32string_view, int, char32_t added) {
        return CmmonDefine::IsAllowedNameChar(added) ? added : U'\0';
    };
}

void NameEntryPopup::OnClose() {
    BasePopupController::OnClose();
    _errorMessageCtsHelper.Dispose();
}

Task<bool> NameEntryPopup::IsAcceptableAsync(std::string name) {
    if (Unicode::Trim(name).empty()) co_return false;
    co_await MasterManager::Instance().LoadMasters();
    co_return MasterManager::Instance().NgWordListMaster().IsValidName(name);
}

// OnClose disposes of the helper, and the guard keeps a name check that finishes later from
// touching the error text.
Task<> NameEntryPopup::ShowErrorAsync() {
    if (!_errorMessageCtsHelper.IsActive()) co_return;
    SetActiveSafe(_errorMessageTextController, true);
    co_await Delay(ErrorSeconds, _errorMessageCtsHelper.Token());
    SetActiveSafe(_errorMessageTextController, false);
}

}  // namespace orvale
