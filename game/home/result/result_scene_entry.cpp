/*
 * Keeps the result page covered until it is ready to be seen. StartEntryAsync sets the fade and
 * the lock, awaits PreparePageAsync, then either uncovers the page or leaves for the fallback
 * scene. UpdateEntryAsync does nothing until _isInitialize is set, because the camera shake it
 * drives is fetched during preparation.
 */
#include "game/home/result/result_scene_entry.h"

#include "engine/time/time.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/media/camera/camera_manager.h"
#include "game/common/game_log.h"
#include "game/widgets/scene_setup.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"ResultSceneEntry"};

}  // namespace

Task<> ResultSceneEntry::StartEntryAsync() {
    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    _sceneLockObject->SetActive(true);
    Transition::Instance()->SetFadeValue(1);

    // The outcome leaves the try block in a flag because C++ does not allow co_await inside a
    // catch handler.
    bool isPrepared = false;
    try {
        co_await PreparePageAsync();
        isPrepared = true;
    } catch (const std::exception& error) {
        Logger.Error("The result cannot be shown: {}", error.what());
    }
    if (!isPrepared) {
        // On this path the lock object stays active and _isInitialize stays false, so no shake
        // update runs.
        co_await SceneManager::Instance().ChangeSceneAsync(FallbackScene());
        co_return;
    }

    co_await Transition::Instance()->FadeOutAsync();
    _sceneLockObject->SetActive(false);
    _isInitialize = true;
}

Task<> ResultSceneEntry::PreparePageAsync() {
    co_await SceneSetup::SetupAsync();

    const auto record = SceneManager::Instance().TryGetData<ResultSceneData>();
    // Thrown into the same catch as a failed table load, so both end in the fallback scene.
    if (!record) throw std::runtime_error("No shift has handed over its record.");
    const SalaryTables tables = co_await SalaryTables::LoadAsync(record->currentInGameSceneData.StageId());

    _cameraShake = CameraManager::Instance()->GetCameraComponent<CameraShake>("Main");
    _cameraShake->SetIsUpdate(true);
    OnPreparing();

    co_await _resultController->InitializeAsync(Time::DeltaTime());
    co_await _resultController->Show(*record, tables);
}

Task<> ResultSceneEntry::UpdateEntryAsync() {
    if (_isInitialize) _cameraShake->UpdateShakePosition();
    return {};
}

}  // namespace orvale
