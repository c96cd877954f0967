/*
 * Ties the site toggles, difficulty toggles, preview, info panel and arrow to one current choice
 * and starts the shift with it. A player's click enters through OnStageChosen or
 * OnDifficultyChosen, which filter out locked and repeated choices before SelectStage or
 * SelectDifficulty change the state. Choosing a new site also resets the difficulty. SetupAsync
 * must come first, because it stores the progress and makes the toggles the rest depends on; both
 * ways out go through _leaving, whose state blocks a second start.
 */
#include "game/home/solo/stage_select_controller.h"

#include "engine/tasks/wait.h"
#include "engine/ui/layout_scheduler.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/home/solo/hazard_consent_popup.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"StageSelectController"};

constexpr std::string_view OperationPopupKey = "IsOperationPopup";
constexpr std::string_view HazardConsentKey = "IsSResidenceHazardConsentPopup";

/// The residence at the extra difficulty.
constexpr int64_t HazardousStageId = 1000042;

void PlaySelectSound() {
    AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "CommonButton").Forget();
}

}  // namespace

Task<> StageSelectController::SetupAsync(StageProgress progress) {
    _progress = std::move(progress);
    _infoPanel->Setup();
    co_await _stageToggles->SetupAsync();
    _stageToggles->ApplyReleases(_progress);

    _playButton->SetInteractable(false);
    for (const DifficultyToggleEntry& entry : _difficultyToggles) entry.toggle->Owner()->SetActive(false);
    // Selected before the handlers are subscribed, so this first choice makes no sound and does
    // not go through OnStageChosen. With every site locked, nothing is selected: the play button
    // stays disabled and the arrow hidden.
    if (const auto first = _stageToggles->FirstUnlocked()) {
        first->toggle->SetIsOn(true);
        SelectStage(first);
    }

    for (const auto& entry : _stageToggles->Entries()) {
        entry->toggle->onValueChanged.Subscribe(this, [this, entry](bool isOn) {
            if (isOn) OnStageChosen(entry);
        });
    }
    for (const DifficultyToggleEntry& entry : _difficultyToggles) {
        entry.toggle->onValueChanged.Subscribe(this, [this, level = entry.data](bool isOn) {
            if (isOn) OnDifficultyChosen(level);
        });
    }
    ButtonExFunc::ObservePointerUpAddTo(_backButton, [this] { OnBack().Forget(); }, this);
    ButtonExFunc::ObservePointerUpAddTo(_playButton, [this] { OnPlay(); }, this);

    // Positions of freshly made toggles are settled only by the layout, so a frame passes and the
    // layout is flushed before the arrow is placed.
    co_await NextFrame(DestroyToken());
    LayoutScheduler::Instance().Flush();
    _selectArrowController->SetVisible(static_cast<bool>(_lastStageToggle));
    if (_lastStageToggle) _selectArrowController->SetPositionImmediate(_lastStageToggle->LocalPosition());
}

Task<> StageSelectController::UpdateAsync(float /*deltaTime*/) {
    // Until the set-up has selected something, it may still unlock the sites itself, without an announcement.
    if (RuntimeEnvironmentResolver::IsDev() && DebugOptionsStatic::Instance().IsReleaseSResidence && _lastStageToggle)
        _stageToggles->ReleaseAll();
    return {};
}

void StageSelectController::OnStageChosen(const Ref<StageToggleEntry>& entry) {
    if (entry->IsLocked()) {
        // The toggle group has already switched to the locked site, so the last one is turned on
        // again. That notifies this method a second time, now with the entry that equals
        // _lastStageToggle: the arrow is set and it returns before the sound.
        if (_lastStageToggle) _lastStageToggle->toggle->SetIsOn(true);
        return _infoPanel->ShowLockedStageMessage().Forget();
    }
    _selectArrowController->SetPosition(entry->LocalPosition());
    if (entry == _lastStageToggle) return;
    PlaySelectSound();
    SelectStage(entry);
}

void StageSelectController::SelectStage(const Ref<StageToggleEntry>& entry) {
    // Stored first because CurrentGroupId reads it in the lines below.
    _lastStageToggle = entry;
    _monitor->Show(CurrentGroupId(), entry->Sprites());
    _infoPanel->ShowSite(entry);

    const StageListMaster& stages = MasterManager::Instance().StageListMaster();
    const DifficultyToggleEntry* lowest = nullptr;
    for (const DifficultyToggleEntry& difficulty : _difficultyToggles) {
        const StageListEntry* stage = stages.GetStageByStageId(CurrentGroupId(), difficulty.data);
        difficulty.toggle->Owner()->SetActive(stage != nullptr);
        difficulty.clearObject->SetActive(stage && _progress.IsCleared(stage->StageId));
        if (stage && (!lowest || difficulty.data < lowest->data)) lowest = &difficulty;
    }
    // Turned on without notifying, and SelectDifficulty is called directly: OnDifficultyChosen
    // would return early whenever the new site's lowest level equals the current one, and the
    // count would not be updated for the new site. Coming from level 1 to a site with levels 0 and
    // 1 gives level 0.
    if (lowest) lowest->toggle->SetIsOnWithoutNotify(true);
    SelectDifficulty(lowest ? lowest->data : NoSelection);
}

void StageSelectController::OnDifficultyChosen(int64_t level) {
    if (level == _currentDifficultyId) return;
    PlaySelectSound();
    SelectDifficulty(level);
}

void StageSelectController::SelectDifficulty(int64_t level) {
    _currentDifficultyId = level;
    _playButton->SetInteractable(level != NoSelection);
    _infoPanel->UpdateCountText(_progress, level);
}

void StageSelectController::OnPlay() {
    if (_leaving.IsUnderWay()) return;
    // The returned action keeps only a view of the key, so the key must outlive the popup, as the
    // two constants above do. The flag is saved when the action runs, not when the popup opens, so
    // cancelling the consent leaves it to be asked for again.
    const auto rememberAndStart = [this](std::string_view key) {
        return [this, key] {
            SaveFile::Instance().SetBool(key, true);
            ChangeNextScene().Forget();
        };
    };
    const bool isHazardous = StageProgress::StageId(CurrentGroupId(), _currentDifficultyId) == HazardousStageId;

    if (!SaveFile::Instance().GetBool(OperationPopupKey)) {
        PopupManager::Instance()->ShowPopup("OperationPopupVariantFirstTime", "HomeOperationPopupVariantFirstTime",
                                            {.isStretch = true, .closeAction = rememberAndStart(OperationPopupKey)});
    } else if (isHazardous && !SaveFile::Instance().GetBool(HazardConsentKey)) {
        const auto data = std::make_shared<HazardConsentPopupReceptionData>();
        data->consentAction = rememberAndStart(HazardConsentKey);
        PopupManager::Instance()->ShowPopup("HazardConsentPopup", "HomeHazardConsentPopup", {.isStretch = true}, data);
    } else {
        ChangeNextScene().Forget();
    }
}

Task<> StageSelectController::ChangeNextScene() {
    // Checked again because popup actions also come here, some time after OnPlay made its own
    // check.
    if (_leaving.IsUnderWay()) co_return;
    const int64_t groupId = CurrentGroupId();
    const auto shift = std::make_shared<InGameSceneData>();
    shift->SetData(InGameMode::Solo, groupId, _currentDifficultyId,
                   _progress.ReportedText(StageProgress::StageId(groupId, _currentDifficultyId)),
                   MasterManager::Instance().StageListMaster().GetStageByStageId(groupId, _currentDifficultyId));
    co_await _leaving.LeaveAsync(Logger, "ChangeNextScene", SceneInfo::Kind::InGameScene, shift);
}

Task<> StageSelectController::OnBack() {
    co_await _leaving.LeaveInSilenceAsync(Logger, "OnBack", SceneInfo::Kind::ModeSelectScene);
}

}  // namespace orvale
