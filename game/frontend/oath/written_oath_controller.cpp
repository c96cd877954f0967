/*
 * Lets the play button follow the agreement box, then leads the player through the popups to the
 * next scene. The scene data is only held here, from Setup until OnPlay hands it on.
 */
#include "game/frontend/oath/written_oath_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/frontend/oath/written_oath_end_game_popup.h"

namespace orvale {

void WrittenOathController::Setup(std::shared_ptr<PreStartWarningSceneData> sceneData) {
    _sceneData = std::move(sceneData);
    _agreeCheckBoxButton->Setup(ButtonMode::PointerUp, false);
    _agreeCheckBoxButton->onClicked.Subscribe(this, [this](bool isAgree) { _playButton->SetInteractable(isAgree); });
    _playButton->SetInteractable(false);
    ButtonExFunc::ObservePointerUpAddTo(_playButton, [this] { OnPlay().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(
        _backButton, [this] { WrittenOathEndGamePopup::ShowAndQuitAsync(_containerObject).Forget(); }, this);
}

Task<> WrittenOathController::OnPlay() {
    // The flag is never lowered, so a second press cannot start the chain of popups again.
    if (std::exchange(_isPlay, true)) co_return;
    SetActiveSafe(_containerObject, false);
    // Each popup is awaited until it closes, so they appear one at a time and in this order.
    for (const char* popup :
         {"WrittenOathWarningPopupVariant1", "WrittenOathWarningPopupVariant2", "RegisterUserPopup"})
        co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync(popup, popup, {.isStretch = true});

    co_await AudioManager::Instance()->StopAudioCurrentBgm(0.5f);
    // Saved after the last popup, so a player who quits during a warning leaves no consent behind.
    SaveFile::Instance().SetBool("WrittenOath", true);
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::PreStartWarningScene, _sceneData);
}

}  // namespace orvale
