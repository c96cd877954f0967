#pragma once

#include "framework/core/lifecycle/app_version_manager.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

/// Holds the game until it has been updated; its one button opens the store's page.
class AppVersionUpdatePopupController final : public BasePopupController {
    std::string PauseTag() const override { return "AppVersionUpdatePopup"; }

    void Setup() override {
        if (!_isInitialize) ButtonExFunc::ObservePointerUpAddTo(_updateButton, OnOpenStorePage, this);
    }

    static void OnOpenStorePage() { AppVersionManager::Instance().OpenStorePage(); }

    Ref<ButtonEx> _updateButton;

    ORVALE_FIELDS(AppVersionUpdatePopupController, BasePopupController, _updateButton)
};

}  // namespace orvale
