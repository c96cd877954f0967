#include "framework/core/popups/disconnected_popup_controller.h"

#include "framework/core/network/network_manager.h"

namespace orvale {

void DisconnectedPopupController::Setup() {
    if (_isInitialize) return;
    // The monitor outlives a popup that goes with its scene.
    NetworkManager::Instance()->OnConnection = [self = Ref<BasePopupController>(this)] {
        if (self) self->ClosePopup();
    };
}

void DisconnectedPopupController::OnClose() {
    BasePopupController::OnClose();
    NetworkManager::Instance()->OnConnection = nullptr;
}

}  // namespace orvale
