/*
 * Runs the solo home from a covered screen to a usable one. Set-up migrates the save, builds the
 * progress and hands it to the stage selection; then the music starts, the cover fades away, and
 * the scene lock is lifted, at once or when a completion popup appears. A failed set-up skips all
 * of that for a failure popup and a reboot, with the lock still on.
 */
#include "game/home/solo/home_scene_entry.h"

#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/transition.h"
#include "framework/media/audio/audio_manager.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/home/progress/save_migrations.h"
#include "game/widgets/scene_setup.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"HomeSceneEntry"};
constexpr float MusicFadeSeconds = 0.5f;

/// By difficulty level; each names a popup's template, and the save key that says it has been shown.
const std::map<int, std::string> CompletePopupNames{{0, "CompleteNormalPopup"}, {1, "CompleteHardPopup"}};

// The old track is faded out without being awaited; the wait below is what holds the new track
// back until no music is current.
Task<> PlayHomeMusic() {
    const auto audio = AudioManager::Instance();
    audio->StopAudioCurrentBgm(MusicFadeSeconds).Forget();
    co_await WaitUntil([audio] { return !audio->GetCurrentBgm(); });
    co_await audio->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, "HomeMusic", MusicFadeSeconds);
}

/// Lifts the lock as the popup appears, or as soon as it turns out that it will not: one that cannot be made has been
/// logged, and is skipped.
Task<> ShowAndUnlockAsync(std::string name, Ref<SceneObject> lock) {
    bool isShown = false;
    // Captures isShown by reference, which holds because the coroutine, and so the variable, lives
    // until the popup has closed.
    const auto unlock = [&isShown, lock](const auto&...) {
        isShown = true;
        lock->SetActive(false);
    };
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync(name, "HomeCompletePopup", {}, nullptr, unlock);
    if (!isShown) unlock();
}

}  // namespace

Task<> HomeSceneEntry::StartEntryAsync() {
    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    _sceneLockObject->SetActive(true);
    Transition::Instance()->SetFadeValue(1);

    std::optional<StageProgress> progress;
    try {
        progress = co_await SetupAsync();
    } catch (const std::exception& error) {
        if (!Owner()) co_return;
        Logger.Error("The home could not be set up: {}", error.what());
    }
    // FailAsync is awaited here because C++ forbids co_await inside a catch block; an empty
    // progress carries the failure out of it.
    if (!progress) co_return co_await FailAsync();

    co_await PlayHomeMusic();
    co_await Transition::Instance()->FadeOutAsync();
    if (Owner()) ShowCompletePopupAndUnlock(*progress);
}

Task<> HomeSceneEntry::UpdateEntryAsync() {
    if (const auto ambience = MysteriousMovementManager::Instance()) co_await ambience->UpdateAsync(Time::DeltaTime());
    co_await _stageSelectController->UpdateAsync(Time::DeltaTime());
}

Task<StageProgress> HomeSceneEntry::SetupAsync() {
    co_await SceneSetup::SetupAsync();
    if (const auto ambience = MysteriousMovementManager::Instance())
        co_await ambience->InitializeAsync(Time::DeltaTime());

    const MasterManager& masters = MasterManager::Instance();
    // The migrations come before the progress is built, so that it is worked out from the save as
    // they leave it.
    SaveMigrations::MigrateLegacyPlayerData(masters.StageListMaster());
    SaveMigrations::MigrateClearKeyNames(masters.StageListMaster());
    SaveMigrations::MergeAndRedistributeAnomalyData(masters);

    const auto progress = StageProgress::BuildStageDataMaps(masters.StageListMaster());
    co_await _stageSelectController->SetupAsync(progress);
    co_return progress;
}

Task<> HomeSceneEntry::FailAsync() {
    _stageSelectController->Owner()->SetActive(false);
    co_await Transition::Instance()->FadeOutAsync();
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync("HomeFailurePopup", "", {.isStretch = true});
    co_await Utility::RebootAsync();
}

void HomeSceneEntry::ShowCompletePopupAndUnlock(const StageProgress& progress) {
    const auto isCleared = [&](int64_t stageId) { return progress.IsCleared(stageId); };
    SaveFile& save = SaveFile::Instance();
    for (const auto& [level, stageIds] : MasterManager::Instance().StageListMaster().GetStageIdsGroupedByDifficulty()) {
        if (!CompletePopupNames.contains(level)) continue;
        const std::string& name = CompletePopupNames.at(level);
        if (save.GetBool(name) || !std::ranges::all_of(stageIds, isCleared)) continue;
        // Marked before the popup is asked for, so it counts as shown even if it cannot be made.
        // Returning here leaves any other completed difficulty for a later visit: with levels 0
        // and 1 both newly complete, one popup appears now and the other next time.
        save.SetBool(name, true);
        return ShowAndUnlockAsync(name, _sceneLockObject).Forget();
    }
    _sceneLockObject->SetActive(false);
}

}  // namespace orvale
