#pragma once

#include "framework/core/popups/base_popup_controller.h"

namespace orvale {

/// Pauses the game while the connection is down, and closes itself when `NetworkManager` finds it back.
class DisconnectedPopupController : public BasePopupController {
public:
    void OnClose() override;

private:
    std::string PauseTag() const override { return "DisconnectedPopup"; }
    void Setup() override;

    ORVALE_FIELDS(DisconnectedPopupController, BasePopupController)
};

}  // namespace orvale
