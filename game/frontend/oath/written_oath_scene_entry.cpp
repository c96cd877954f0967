/*
 * Prepares the page while the screen is covered and locked. The controller receives the scene
 * manager's data before the cover fades, and the lock is lifted last, when the page is ready for
 * use.
 */
#include "game/frontend/oath/written_oath_scene_entry.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "game/widgets/scene_setup.h"

namespace orvale {

Task<> WrittenOathSceneEntry::StartEntryAsync() {
    SetActiveSafe(_sceneLockObject, true);
    Transition::Instance()->SetFadeValue(1);
    co_await SceneSetup::SetupAsync();
    _writtenOathController->Setup(SceneManager::Instance().TryGetData<PreStartWarningSceneData>());
    co_await Transition::Instance()->FadeOutAsync();
    SetActiveSafe(_sceneLockObject, false);
}

}  // namespace orvale
