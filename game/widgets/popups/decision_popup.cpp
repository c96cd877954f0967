/*
 * Turns a popup with two buttons into an awaitable yes or no: a button passes its answer to the
 * callback in the data, then closes the popup, which lets the waiting caller read it.
 */
#include "game/widgets/popups/decision_popup.h"

#include "framework/core/popups/popup_manager.h"

namespace orvale {

Task<bool> DecisionPopup::AskAsync(std::string name, std::string key,
                                   std::shared_ptr<DecisionPopupReceptionData> data) {
    // Shared with the callback, which replaces any the caller had set. A close without an answer
    // counts as false.
    const auto answer = std::make_shared<bool>(false);
    data->onDecision = [answer](bool isDecision) { *answer = isDecision; };
    const PopupOption stretched{.isStretch = true};
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync(name, key, stretched, data);
    co_return *answer;
}

void DecisionPopup::Setup() {
    OnRelease(_cancelButton, [this] { OnClosePopup(false); });
    OnRelease(_decisionButton, [this] { OnClosePopup(true); });
}

void DecisionPopup::OnClosePopup(bool isDecision) {
    const auto data = GetReceptionData<DecisionPopupReceptionData>();
    if (data && data->onDecision) data->onDecision(isDecision);
    ClosePopup();
}

}  // namespace orvale
