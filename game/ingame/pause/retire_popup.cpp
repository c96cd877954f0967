/*
 * Ends the shift once the player confirms: it marks the retirement, closes the reception, switches
 * the play flags, and then tells the opener. The back button merely closes the popup.
 */
#include "game/ingame/pause/retire_popup.h"

#include <utility>

#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/registry/anomaly_manager.h"

namespace orvale {

void RetirePopup::Setup() {
    OnRelease(_decisionButton, [this] { OnRetireDecision(); });
    CloseOnRelease(_backButton);
}

void RetirePopup::OnRetireDecision() {
    // exchange sets the flag and returns its old value, so a second press stops here and the
    // callback cannot run twice.
    if (std::exchange(InGameContext::Instance().IsRetire, true)) return;
    AnomalyManager::Instance()->SetReceptionClosed(true);
    GameManager::Instance().IsPlayEnd = true;
    GameManager::Instance().IsPlay = false;

    const auto receptionData = GetReceptionData<RetirePopupReceptionData>();
    if (receptionData && receptionData->onCloseAction) receptionData->onCloseAction();
    GetPopupData()->ReleasePause();
}

}  // namespace orvale
