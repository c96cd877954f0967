/*
 * Runs the course that the result pages have in common: calculate the pay, have the subclass write
 * the page, start the sound and reveal the content. Leaving goes through one shared gate, which
 * wraps the subclass's preparation and the scene change together.
 */
#include "game/home/result/result_page_base.h"

#include "engine/tasks/wait.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr int ChimeCount = 5;
constexpr float ChimeIntervalSeconds = 1.5f;

}  // namespace

Task<> ResultPageBase::InitializeAsync(float deltaTime) {
    ButtonExFunc::ObservePointerUpAddTo(_returnMenuButton, [this] { OnReturnMenu().Forget(); }, this);
    return _letter->InitializeAsync(deltaTime);
}

// Takes its arguments by value, so they live on in the coroutine while `WriteAsync` holds
// references to them.
Task<> ResultPageBase::ShowAsync(ResultSceneData resultSceneData, SalaryTables tables) {
    const Payroll payroll(std::move(tables), LocalizationManager::Instance().CurrentLanguage);
    co_await WriteAsync(resultSceneData, payroll);
    // Not awaited, or the page would stay hidden until the last chime is over.
    PlaySeAsync().Forget();
    _contentObject->SetActive(true);
    _buttonObject->SetActive(true);
}

void ResultPageBase::PlayAnimation() {
    if (!_animationStateName.empty()) _animationManager.AddAnimationObject(Owner(), _animationStateName);
}

Task<> ResultPageBase::PlayDawnChimesAsync() {
    for (int chime = 0; chime < ChimeCount; ++chime) {
        co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "IngameTimePartition");
        // Also waits after the last chime, so the five delays alone make 7.5 seconds.
        co_await Delay(ChimeIntervalSeconds, DestroyToken());
    }
}

Task<> ResultPageBase::PlayFailureSoundAsync() {
    co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "ResultFailure");
}

Task<> ResultPageBase::LeaveAsync(SceneInfo::Kind scene, HandOver data, std::string_view handler) {
    // The bound call keeps its own copy of the scene and the data for when the gate runs it.
    co_await _leaving.LeaveAsync(GameLog{LogHeader()}, std::string(handler),
                                 std::bind_front(&ResultPageBase::PrepareAndChangeSceneAsync, this, scene, data));
}

Task<> ResultPageBase::PrepareAndChangeSceneAsync(SceneInfo::Kind scene, HandOver data) {
    // Has to finish first, as the scene change takes the page away.
    co_await PrepareToLeaveAsync();
    co_await SceneManager::Instance().ChangeSceneAsync(scene, data);
}

}  // namespace orvale
