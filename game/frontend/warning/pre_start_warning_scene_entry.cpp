#include "game/frontend/warning/pre_start_warning_scene_entry.h"

#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/media/audio/audio_manager.h"
#include "game/frontend/warning/pre_start_warning_clock.h"
#include "game/frontend/warning/pre_start_warning_scene_data.h"
#include "game/widgets/scene_setup.h"

namespace orvale {

Task<> PreStartWarningSceneEntry::StartEntryAsync() {
    const CancellationToken sceneEnd = DestroyToken();
    TimeManager& timers = TimeManager::Instance();

    co_await AudioManager::Instance()->StopAudioCurrentBgm(0.5f);
    SetActiveSafe(_sceneLockObject, true);
    timers.Setup();
    co_await timers.PreparationAsync(PreStartWarningClock::Key, 0, 0);
    Transition::Instance()->SetFadeValue(1);
    co_await SceneSetup::SetupManagersAsync();
    sceneEnd.ThrowIfCancelled();
    SetActiveSafe(_sceneLockObject, false);
    timers.Start(PreStartWarningClock::Key);

    const auto sceneData = SceneManager::Instance().TryGetData<PreStartWarningSceneData>();
    _downloadController->SetMaxBytes(sceneData ? sceneData->maxBytes : 0);
    _downloadController->DownloadAsync().Forget();
    co_await PresentAsync();
    sceneEnd.ThrowIfCancelled();
    timers.StopAll();
    timers.Dispose();

    co_await WaitUntil([this] { return _downloadController->IsDownloadCompletion(); }, sceneEnd);
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::ModeSelectScene);
}

Task<> PreStartWarningSceneEntry::PresentAsync() {
    const bool isElement = _controllerType == PreStartWarningControllerType::Element;
    SetActiveSafe(isElement ? _movieController : _elementController, false);
    const auto presentation = isElement ? _elementController : _movieController;
    if (!presentation) co_return;

    co_await presentation->SetupAsync(_downloadController, Time::DeltaTime());
    co_await presentation->PlayAsync([] { Transition::Instance()->FadeOutAsync().Forget(); });
}

}  // namespace orvale
