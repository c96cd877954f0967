#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct DecisionPopupReceptionData : PopupReceptionDataBase {
    /// True for agreement. It runs before the popup closes, and may be empty.
    std::function<void(bool)> onDecision;
};

/// A question with two answers.
class DecisionPopup : public ButtonPopup {
public:
    /// Shows such a popup over the whole screen, and gives the answer once it has closed.
    static Task<bool> AskAsync(std::string name, std::string key, std::shared_ptr<DecisionPopupReceptionData> data);

    void OnClosePopup(bool isDecision);

protected:
    void Setup() override;

private:
    Ref<ButtonEx> _cancelButton;
    Ref<ButtonEx> _decisionButton;

    ORVALE_FIELDS(DecisionPopup, ButtonPopup, _cancelButton, _decisionButton)
};

}  // namespace orvale
