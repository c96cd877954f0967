#include "tests/driver/rehearsal_entries.h"

#include "engine/scene/component_registry.h"
#include "engine/tasks/wait.h"
#include "engine/ui/graphics/text.h"
#include "framework/core/input/click_event_manager.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/scenes/scene_entry_base.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/base64_helper.h"
#include "framework/core/time/time_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "game/common/master_manager.h"
#include "game/common/records/result_scene_data.h"
#include "game/widgets/scene_setup.h"

namespace orvale {

/// Pauses the game until its button is pressed.
class RehearsalPopup : public BasePopupController {
    std::string PauseTag() const override { return "RehearsalPopup"; }
    void Setup() override {
        ButtonExFunc::ObservePointerUpAddTo(_button, [this] { ClosePopup(); }, this);
    }

    Ref<ButtonEx> _button;

    ORVALE_FIELDS(RehearsalPopup, BasePopupController, _button)
};

/// Waits for a hold, rings a bell to its end, asks, and moves on with a list of rooms.
class RehearsalPorchEntry : public SceneEntryBase {
    Task<> StartEntryAsync() override {
        GameManager::Instance().LoadUserID();
        co_await AudioManager::Instance()->Setup();
        ClickEventManager::Instance()->Setup();
        co_await Transition::Instance()->FadeOutAsync();

        _label->SetText("Hold to ring");
        co_await WaitUntil([] { return ClickEventManager::Instance()->IsHoldCompleted(PointerButton::Left); });
        const auto bell =
            co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "AnomalyDoorbell");
        while (AudioManager::Instance()->IsPlaying(bell)) {
            _label->SetText("Ringing");
            co_await NextFrame();
        }

        co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync("RehearsalPopup");
        co_await SceneManager::Instance().LoadSceneAsync(SceneInfo::Kind::HomeScene,
                                                         std::make_shared<std::vector<int>>(std::vector{1, 2, 3}));
    }

    Ref<Text> _label;

    ORVALE_FIELDS(RehearsalPorchEntry, SceneEntryBase, _label)
};

/// Saves the rooms that it was handed, and shows a clock that runs a minute a second.
class RehearsalHallEntry : public SceneEntryBase {
    Task<> StartEntryAsync() override {
        const auto rooms = SceneManager::Instance().GetData<std::vector<int>>();
        SaveFile::Instance().SetString("Rooms", Base64Helper::EncodeBase64ByList(*rooms));
        TimeManager::Instance().Setup();
        co_await TimeManager::Instance().PreparationAsync("Main", 1, 60'000);
        TimeManager::Instance().Start("Main");
    }

    Task<> UpdateEntryAsync() override {
        _label->SetText(TimeManager::Instance().GetFormattedGameTime("Main"));
        return {};
    }

    Ref<Text> _label;

    ORVALE_FIELDS(RehearsalHallEntry, SceneEntryBase, _label)
};

/// Hands the result scene a night at the farmhouse, with a report for each of `_reportSeconds`.
class RehearsalShiftEntry : public SceneEntryBase {
    Task<> StartEntryAsync() override {
        const auto record = std::make_shared<ResultSceneData>();
        record->isSuccess = _isSuccess;
        record->gameTime = _gameTime;
        record->currentInGameSceneData.groupId = 100001;
        for (int number = 0; const int seconds : _reportSeconds) {
            AnomalyData& report = record->reportedAnomalys.emplace_back();
            report.locationData.index = 1 + number++ % 6;
            report.descriptionRawTextId = 100001 + 100 * report.locationData.index;
            report.salaryBonusId = 1;
            report.reportingMillisecond = seconds * 1000;
        }
        for (const std::string& missed : _missed) record->unresolvedAnomalys.push_back({missed, "CAM1 <190001>"});
        co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::ResultScene, record);
    }

    bool _isSuccess = false;
    float _gameTime = 0;
    std::vector<int> _reportSeconds;
    std::vector<std::string> _missed;

    ORVALE_FIELDS(RehearsalShiftEntry, SceneEntryBase, _isSuccess, _gameTime, _reportSeconds, _missed)
};

/// Starts a solo shift as the home would, whether or not the player has earned that site and level.
class RehearsalHomeEntry : public SceneEntryBase {
    Task<> StartEntryAsync() override {
        co_await SceneSetup::SetupAsync();
        const auto record = std::make_shared<InGameSceneData>();
        record->SetData(InGameMode::Solo, _groupId, _level, "",
                        MasterManager::Instance().StageListMaster().GetStageByStageId(_groupId, _level));
        co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::InGameScene, record);
    }

    int64_t _groupId = 0;
    int64_t _level = 0;

    ORVALE_FIELDS(RehearsalHomeEntry, SceneEntryBase, _groupId, _level)
};

void RegisterRehearsalEntries() {
    ComponentRegistry::Add<RehearsalPopup, RehearsalPorchEntry, RehearsalHallEntry, RehearsalShiftEntry,
                           RehearsalHomeEntry>();
}

}  // namespace orvale
