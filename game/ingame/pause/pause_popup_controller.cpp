/*
 * Wires the pause menu's buttons and fits them to the player's role. Setup decides once, from the
 * scene data and the lobby, which buttons are active; it does not watch the lobby afterwards. The
 * other popups are opened over the menu, and a confirmed retirement closes it through a callback.
 */
#include "game/ingame/pause/pause_popup_controller.h"

#include "framework/core/popups/popup_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/ingame/hud/in_game_ui_manager.h"
#include "game/ingame/pause/retire_popup.h"
#include "game/options/option_popup.h"

namespace orvale {
namespace {

void Open(std::string name, std::string key, std::shared_ptr<PopupReceptionDataBase> receptionData = {}) {
    PopupManager::Instance()->ShowPopup(std::move(name), std::move(key), {.isStretch = true}, std::move(receptionData));
}

bool IsCoop() {
    return InGameMasterManager::Instance().InGameSceneData().IsMulti();
}

}  // namespace

void PausePopupController::Setup() {
    OnRelease(_closeButton, [] { InGameUIManager::Instance()->ClosePauseMenu(false); });
    OnRelease(_operatingInstructionsButton, [] { Open("OperationPopupNextTime", "InGameOperationPopupNextTime"); });
    OnRelease(_multiOperatingInstructionsButton, [] { Open("OperationMultiPopup", "InGameOperationMultiPopup"); });
    OnRelease(_optionButton, [this] { OnOpenOption(); });
    OnRelease(_retireButton, [this] { OnRetire(); });

    // Outside co-op the lobby stays null, which makes both flags below false. A co-op scene
    // without a lobby is treated the same way.
    const Ref<EOSLobbyManager> lobby = IsCoop() ? EOSLobbyManager::Instance() : nullptr;
    const bool hasPartner = lobby && lobby->IsInLobby();
    const bool isHost = hasPartner && lobby->IsOwner();
    _multiOperatingInstructionsButton->Owner()->SetActive(hasPartner);
    _retireButton->Owner()->SetActive(!hasPartner || isHost);
    // A host has both the co-op instructions and the retire button and gets two columns. A guest
    // has the first, a player alone has the second, and either gets three.
    _gridLayoutGroup->SetColumns(isHost ? 2 : 3);
}

void PausePopupController::OnClose() {
    // The tag must be the one the pause was taken under, which is why it comes from PauseTag() and
    // is not written out again.
    TimeManager::Instance().IndividualPause(ShiftClock, PauseTag(), false);
    ButtonPopup::OnClose();
}

void PausePopupController::OnOpenOption() {
    Open(IsCoop() ? "OptionPopupVariantMultiInGame" : "OptionPopupVariantInGame", "InGameOptionPopup",
         std::make_shared<OptionPopupReceptionData>());
}

void PausePopupController::OnRetire() {
    const auto receptionData = std::make_shared<RetirePopupReceptionData>();
    // The menu may be gone by the time the player confirms, so the reference is tested before it
    // is used.
    receptionData->onCloseAction = [menu = Ref<PausePopupController>(this)] {
        if (menu) menu->ClosePopup();
    };
    Open("RetirePopup", "InGameRetirePopup", receptionData);
}

}  // namespace orvale
