/*
 * Runs the popup that confirms a kick and the one that tells of a lost room. Each Setup takes its
 * content from the reception data given when the popup was shown. The second popup hands its
 * follow-up action to a free task on closing, so the action outlives it.
 */
#include "game/coop/lobby_ui/room_popups.h"

#include "engine/tasks/wait.h"
#include "framework/online/lobby/eos_lobby_manager.h"

namespace orvale {
namespace {

constexpr float AfterCloseSeconds = 0.1f;

/// Not a member of the popup, which is destroyed before the wait is over.
Task<> RunOnceClosedAsync(Ref<BasePopupController> popup, std::function<void()> action) {
    // A destroyed popup makes the reference test false, which ends the wait just as a finished
    // animation does.
    const auto isClosing = [popup] { return popup && !popup->IsAnimationCompleted(); };
    if (isClosing()) co_await WaitWhile(isClosing);
    co_await Delay(AfterCloseSeconds);
    action();
}

}  // namespace

void EosLobbyKickPopupController::Setup() {
    if (_isInitialize) return;
    // Bound before the data is looked at, so the popup can be cancelled even when it came without
    // a member.
    CloseOnRelease(_cancelButton);
    const auto member = GetReceptionData<EosLobbyKickPopupReceptionData>();
    if (!member) return;

    _messageTextController->SetLiteralReplacement("%_user_name_%", member->userName);
    OnRelease(_kickButton, [this, member] {
        // The kick is not awaited: the popup closes at once, whatever comes of the request.
        if (const auto lobbies = EOSLobbyManager::Instance()) lobbies->KickMember(member->userId).Forget();
        ClosePopup();
    });
}

void EosLobbyDissolvedPopupController::Setup() {
    if (_isInitialize) return;
    CloseOnRelease(_decisionButton);
    if (const auto data = GetReceptionData<EosLobbyDissolvedPopupReceptionData>()) {
        _messageTextController->SetText(data->localizeId);
    }
}

void EosLobbyDissolvedPopupController::OnClose() {
    ButtonPopup::OnClose();
    const auto data = GetReceptionData<EosLobbyDissolvedPopupReceptionData>();
    if (data && data->onClosed) RunOnceClosedAsync(this, data->onClosed).Forget();
}

}  // namespace orvale
