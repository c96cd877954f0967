#pragma once

#include "framework/core/lifecycle/app_version_manager.h"
#include "game/widgets/popups/decision_popup.h"

namespace orvale {

using CacheClearPopupReceptionData = DecisionPopupReceptionData;

/// Asks before the downloaded content is removed.
class CacheClearPopup final : public DecisionPopup {
    std::string PauseTag() const override { return "CacheClearPopup"; }

    ORVALE_FIELDS(CacheClearPopup, DecisionPopup)
};

/// Bars the title to a version that is too old. It leads to the store, and never closes.
class NeedsUpdatePopup final : public ButtonPopup {
    std::string PauseTag() const override { return "NeedsUpdatePopup"; }
    void Setup() override {
        OnRelease(_updateButton, [] { AppVersionManager::Instance().OpenStorePage(); });
    }

    Ref<ButtonEx> _updateButton;

    ORVALE_FIELDS(NeedsUpdatePopup, ButtonPopup, _updateButton)
};

}  // namespace orvale
