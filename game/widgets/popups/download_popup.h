#pragma once

#include "framework/presentation/text/text_controller.h"
#include "game/widgets/popups/decision_popup.h"

namespace orvale {

struct DownloadPopupReceptionData : DecisionPopupReceptionData {
    /// In megabytes.
    float capacity = 0;
};

/// Asks whether to download the content that is missing.
class DownloadPopup final : public DecisionPopup {
public:
    static constexpr const char* CapacityReplacementTag = "%_capacity_%";

private:
    std::string PauseTag() const override { return "DownloadPopup"; }
    void Setup() override;

    Ref<TextController> _messageTextController;

    ORVALE_FIELDS(DownloadPopup, DecisionPopup, _messageTextController)
};

}  // namespace orvale
