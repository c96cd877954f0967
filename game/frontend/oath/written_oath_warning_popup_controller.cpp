/*
 * Runs in one of two ways, chosen by _countdownTime: above zero it counts down and closes itself,
 * otherwise it wires the two buttons and waits for an answer.
 */
#include "game/frontend/oath/written_oath_warning_popup_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/frontend/oath/written_oath_end_game_popup.h"

namespace orvale {

void WrittenOathWarningPopupController::Setup() {
    if (_countdownTime > 0) return UpdateCountdownAsync(_textCtsHelper.Token()).Forget();

    ButtonExFunc::ObservePointerUpAddTo(_decisionButton, [this] { ClosePopup(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(
        _quitButton, [this] { WrittenOathEndGamePopup::ShowAndQuitAsync(Owner()).Forget(); }, this);
}

void WrittenOathWarningPopupController::OnClose() {
    BasePopupController::OnClose();
    _textCtsHelper.Dispose();
}

Task<> WrittenOathWarningPopupController::UpdateCountdownAsync(CancellationToken token) {
    // Either closing the popup or destroying it is meant to end the loop, hence the two linked
    // tokens.
    const auto stop = CancellationSource::LinkedTo({token, DestroyToken()});
    for (float left = _countdownTime; left > 0;) {
        // Held at zero, so that a long last frame cannot show a negative time. With 2.5 seconds
        // left, 2500 milliseconds are shown as 02:500.
        left = std::max(left - Time::DeltaTime(), 0.f);
        const int milliseconds = static_cast<int>(left * 1000);
        if (_countdownTextController)
            _countdownTextController->SetText(fmt::format("{:02}:{:03}", milliseconds / 1000, milliseconds % 1000));
        co_await NextFrame(stop.Token());
    }
    ClosePopup();
}

}  // namespace orvale
