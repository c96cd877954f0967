/*
 * Plays the button sound, swaps the page for this popup and quits after a short hold. The sequence
 * is static and takes no token, so it needs no instance of the popup to run.
 */
#include "game/frontend/oath/written_oath_end_game_popup.h"

#include "engine/maths/random.h"
#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

Task<> WrittenOathEndGamePopup::ShowAndQuitAsync(Ref<SceneObject> page) {
    co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "CommonButton");
    co_await Delay(0.3f);
    PopupManager::Instance()->ShowPopup("WrittenOathEndGamePopup", "", {.isStretch = true}, {},
                                        [page](const auto&) { SetActiveSafe(page, false); });
    co_await Delay(1);
    Application::Instance().Quit();
}

void WrittenOathEndGamePopup::Setup() {
    // One draw decides both pictures, so exactly one is shown: 0.3 gives the first, 0.7 the
    // second.
    const bool isFirst = Random::Value() < 0.5f;
    SetActiveSafe(_image1Object, isFirst);
    SetActiveSafe(_image2Object, !isFirst);
}

}  // namespace orvale
