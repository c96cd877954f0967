#pragma once

#include <functional>
#include <optional>

#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/state/cts_helper.h"
#include "game/options/option_controller.h"

namespace orvale {

/// Either action may be empty.
struct OptionPopupReceptionData : PopupReceptionDataBase {
    /// Runs after every apply.
    std::function<void()> onApplyAction;

    /// Runs before the popup closes.
    std::function<void()> onBackAction;
};

/// The options screen over the title, a home screen or a paused shift. Back closes it; apply never does.
/// Its templates are "OptionPopupVariant" and then "Title", "Home", "MultiHome", "InGame" or "MultiInGame".
class OptionPopup final : public BasePopupController {
public:
    void OnClose() override;

private:
    std::string PauseTag() const override { return "OptionPopup"; }
    void Setup() override;
    Task<> SetupAsync();
    Task<> UpdateOption();

    Ref<OptionController> _optionController;
    std::optional<CtsHelper> _updateOptionCtsHelper;

    ORVALE_FIELDS(OptionPopup, BasePopupController, _optionController)
};

}  // namespace orvale
