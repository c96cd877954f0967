/*
 * Puts the create and join forms into popups. Setup starts the form's initialization, after which
 * Follow ties its back and loading events to the popup; success closes the popup, and an error
 * shows a message for a moment. On closing, the form's callbacks are removed before the shared
 * cleanup runs.
 */
#include "game/coop/lobby_ui/lobby_form_popups.h"

#include "engine/tasks/wait.h"
#include "framework/core/popups/popup_manager.h"

namespace orvale {
namespace {

constexpr const char* ConnectingPopupKey = "ConnectingPopup";
constexpr float ErrorSeconds = 1;

}  // namespace

void LobbyFormPopup::Setup() {
    if (_isInitialize) return;
    _errorMessageTextController->SetEnable(false);
    CloseOnRelease(_cancelButton);
    SetupFormAsync().Forget();
}

void LobbyFormPopup::OnClose() {
    HideWaiting();
    _ctsHelper.Dispose();
    ButtonPopup::OnClose();
}

// The callbacks hold a bare this, so each derived OnClose must clear them before the popup goes
// away.
void LobbyFormPopup::Follow(LobbyForm& form, ConnectingPopupType waitingType) {
    form.OnBackRequested = [this] { ClosePopup(); };
    form.OnLoadingStateChanged = [=, this](bool isWaiting) { isWaiting ? ShowWaiting(waitingType) : HideWaiting(); };
}

void LobbyFormPopup::ShowWaiting(ConnectingPopupType type) {
    // Set before the popup is requested, because hideIfLate reads it whenever the template
    // finishes loading.
    _isWaiting = true;
    const auto popups = PopupManager::Instance();

    // The request may be over, and this popup gone, before that one's template has loaded.
    const auto hideIfLate = [self = Ref<LobbyFormPopup>(this), popups](const auto&) {
        // If the request ended first, HideWaiting has already run and would not run again for this
        // popup, so it is hidden here.
        if (!self || !self->_isWaiting) popups->HidePopup(ConnectingPopupKey);
    };
    popups->ShowPopup(ConnectingPopupController::MouldName, ConnectingPopupKey, {.isStretch = true},
                      std::make_shared<ConnectingPopupReceptionData>(type), hideIfLate);
}

void LobbyFormPopup::HideWaiting() {
    _isWaiting = false;
    PopupManager::Instance()->HidePopup(ConnectingPopupKey);
}

Task<> LobbyFormPopup::ShowErrorAsync() {
    // The local copy can still be tested after the delay, when this popup may no longer exist and
    // its members must not be touched.
    const auto message = _errorMessageTextController;
    message->SetEnable(true);
    // A cancelled delay is absorbed here, so the line below runs either way.
    co_await WasCancelled(Delay(ErrorSeconds, _ctsHelper.Token()));
    if (message) message->SetEnable(false);
}

Task<> EosCreateLobbyPopupController::SetupFormAsync() {
    // The callbacks are attached only once the form has been initialized.
    co_await _createLobbyUIController->InitializeAsync(0);
    auto& form = *_createLobbyUIController;
    Follow(form, ConnectingPopupType::CreateRoom);
    form.OnCreateSuccess = [this](const std::string&) { ClosePopup(); };
    form.OnError = [this](const std::string&) { ShowErrorAsync().Forget(); };
}

void EosCreateLobbyPopupController::OnClose() {
    auto& form = *_createLobbyUIController;
    // Cleared before the base closes, so a late result from the form cannot call into this popup.
    form.OnCreateSuccess = form.OnError = nullptr;
    form.OnBackRequested = nullptr;
    form.OnLoadingStateChanged = nullptr;
    LobbyFormPopup::OnClose();
}

Task<> EosJoinLobbyPopupController::SetupFormAsync() {
    co_await _joinLobbyUIController->InitializeAsync(0);
    auto& form = *_joinLobbyUIController;
    Follow(form, ConnectingPopupType::JoinRoom);
    form.OnJoinSuccess = [this](const std::string&) { ClosePopup(); };
    form.OnError = [this](const std::string&) { ShowErrorAsync().Forget(); };
    // A refused password shows the same message as any other error and does not close the popup,
    // so another can be tried.
    form.OnPasswordRefused = [this] { ShowErrorAsync().Forget(); };
}

void EosJoinLobbyPopupController::OnClose() {
    auto& form = *_joinLobbyUIController;
    form.OnJoinSuccess = form.OnError = nullptr;
    // Joining has one callback more to clear than creating, the refused password.
    form.OnBackRequested = form.OnPasswordRefused = nullptr;
    form.OnLoadingStateChanged = nullptr;
    LobbyFormPopup::OnClose();
}

}  // namespace orvale
