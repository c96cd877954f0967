/*
 * Shows and hides the message overlay together with its glitch effect, and starts it hidden;
 * without `_overlayRoot` both calls do nothing and IsShowing stays false.
 */
#include "game/coop/hud/multi_lock_overlay_controller.h"

#include "framework/presentation/localization/localization_manager.h"

namespace orvale {

Task<> MultiLockOverlayController::InitializeAsync(float /*deltaTime*/) {
    if (_messageTextController) {
        _messageTextController->Setup(true);
        // Looked up once, at initialization; for a language without an entry SetFont is not called
        // and the text keeps its font.
        const auto font = _vfxMaterialList.find(LocalizationManager::Instance().CurrentLanguage);
        if (font != _vfxMaterialList.end() && font->second) _messageTextController->SetFont(font->second);
    }
    Hide();
    return {};
}

void MultiLockOverlayController::Show() {
    if (!_overlayRoot) return;
    _overlayRoot->SetActive(true);
    _isShowing = true;
    if (_glitch) _glitch->Play();
}

void MultiLockOverlayController::Hide() {
    if (!_overlayRoot) return;
    if (_glitch) _glitch->Stop();
    _overlayRoot->SetActive(false);
    _isShowing = false;
}

}  // namespace orvale
