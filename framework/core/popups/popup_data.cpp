/*
 * Keeps the tag of a popup's pause beside the popup, so that the pause is released under the tag
 * it was taken with.
 */
#include "framework/core/popups/popup_data.h"

#include "framework/core/state/game_manager.h"

namespace orvale {

void PopupData::HoldPause(std::string tag) {
    heldPauseTag = std::move(tag);
    if (!heldPauseTag.empty()) GameManager::Instance().Pause(heldPauseTag, true);
}

void PopupData::ReleasePause() {
    // The exchange empties the tag, so a second release does nothing.
    if (!heldPauseTag.empty()) GameManager::Instance().Pause(std::exchange(heldPauseTag, {}), false);
}

}  // namespace orvale
