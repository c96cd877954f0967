#pragma once

#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// A warning that follows the oath. The player goes on or quits; one with a countdown cannot be answered, and closes
/// itself when that runs out.
class WrittenOathWarningPopupController final : public BasePopupController {
public:
    void OnClose() override;

private:
    std::string PauseTag() const override { return "WrittenOathWarningPopup"; }
    void Setup() override;
    Task<> UpdateCountdownAsync(CancellationToken token);

    Ref<ButtonEx> _decisionButton;
    Ref<ButtonEx> _quitButton;
    float _countdownTime = 0;
    Ref<TextController> _countdownTextController;
    CtsHelper _textCtsHelper;

    ORVALE_FIELDS(WrittenOathWarningPopupController, BasePopupController, _decisionButton, _quitButton, _countdownTime,
                  _countdownTextController)
};

}  // namespace orvale
