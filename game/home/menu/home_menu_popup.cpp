/*
 * Wires the menu's three buttons and opens the options popup from it. Reception data is optional:
 * without it the options get no apply callback and the variant for a home that is not multi.
 */
#include "game/home/menu/home_menu_popup.h"

#include "framework/core/popups/popup_manager.h"
#include "game/options/option_popup.h"
#include "game/widgets/utility.h"

namespace orvale {

void HomeMenuPopup::Setup() {
    CloseOnRelease(_closeButton);
    OnRelease(_optionButton, [this] { OnOpenOption(); });
    OnRelease(_quitButton, [] { Utility::QuitAsync().Forget(); });
}

void HomeMenuPopup::OnOpenOption() {
    const auto menu = GetReceptionData<HomeMenuPopupReceptionData>();
    const auto options = std::make_shared<OptionPopupReceptionData>();
    // Left unset when the menu itself was opened without data.
    if (menu) options->onApplyAction = menu->onApplyAction;
    const char* variant = menu && menu->isMulti ? "OptionPopupVariantMultiHome" : "OptionPopupVariantHome";
    PopupManager::Instance()->ShowPopup(variant, "HomeOptionPopup", {.isStretch = true}, options);
}

}  // namespace orvale
