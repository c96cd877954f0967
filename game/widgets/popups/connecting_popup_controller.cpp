/*
 * Picks a message by connection type, keeps it hidden while the popup opens, then types it in a
 * loop until the close begins or the object is destroyed.
 */
#include "game/widgets/popups/connecting_popup_controller.h"

#include <array>

#include "engine/tasks/wait.h"

namespace orvale {
namespace {

/// By `ConnectingPopupType`.
constexpr std::array MessageIds{35030_text, 35031_text, 35032_text, 35033_text};

// A message of 20 characters takes about 1 second to type and rests for 0.5.
constexpr float SecondsPerCharacter = 0.05f;
constexpr float RestSeconds = 0.5f;

}  // namespace

void ConnectingPopupController::Setup() {
    // Without data the first message is used, the one for `Connecting`. A new type needs its own
    // id in the table, or `at` throws.
    const auto data = GetReceptionData<ConnectingPopupReceptionData>();
    _messageTextController->SetText(MessageIds.at(data ? static_cast<size_t>(data->type) : 0));
    _messageTextController->SetEnable(false);
}

void ConnectingPopupController::OnPopupOpenAfter(AnimationObjectPtr, AnimationObjectPtr) {
    if (_connectingCtsHelper.IsActive()) RepeatMessageAsync(_connectingCtsHelper.Token()).Forget();
}

void ConnectingPopupController::OnClose() {
    BasePopupController::OnClose();
    _connectingCtsHelper.Dispose();
}

// Ends the loop even when no close came first.
void ConnectingPopupController::OnDestroy() {
    BasePopupController::OnDestroy();
    _connectingCtsHelper.Dispose();
}

Task<> ConnectingPopupController::RepeatMessageAsync(CancellationToken token) {
    while (!token.IsCancelled()) {
        _messageTextController->SetEnable(false);
        co_await _messageTextController->PlayTypewriterAsync(SecondsPerCharacter, token);
        co_await Delay(RestSeconds, token);
    }
}

}  // namespace orvale
