#pragma once

#include "framework/presentation/controls/button_ex.h"
#include "game/frontend/names/name_entry_popup.h"

namespace orvale {

/// Changes the saved name. The web API hears nothing of it.
class RenameUserPopupController final : public NameEntryPopup {
    void Setup() override;
    Task<> OnSave();

    Ref<ButtonEx> _saveButton;
    Ref<ButtonEx> _cancelButton;

    ORVALE_FIELDS(RenameUserPopupController, NameEntryPopup, _saveButton, _cancelButton)
};

}  // namespace orvale
