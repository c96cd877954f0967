#include "tests/driver/rehearsal_entries.h"

#include "engine/base/enum_names.h"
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
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/presentation/controls/button_ex_func.h"
#include "framework/presentation/localization/localization_manager.h"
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

/// Hands the co-op result a shared shift at the farmhouse: a report for each of the host's `_reportSeconds` and of the
/// guest's `_partnerReportSeconds`, as the host would have judged them. Outside a lobby the player is the host, and the
/// partner is `_partnerName`. In a lobby it stands in for the co-op home: it writes the player's name and language,
/// waits for the partner's, starts the game as the host would and hands the shift over once, or with `_playsShift`
/// plays a real one at the farmhouse. Later it stays, and shows the room's code.
class RehearsalCoopShiftEntry : public SceneEntryBase {
    static constexpr const char* HandedOverKey = "RehearsalCoopHandedOver";

    Task<> StartEntryAsync() override {
        co_await SceneSetup::SetupAsync();
        co_await Transition::Instance()->FadeOutAsync();
        const auto record = Record();
        const Ref<EOSLobbyManager> lobbies = EOSLobbyManager::Instance();
        if (lobbies && lobbies->IsInLobby()) {
            if (_label) _label->SetText("Room " + lobbies->Session().Attribute(LobbyConstants::Attributes::RoomCode));
            if (SaveFile::Instance().GetBool(HandedOverKey)) co_return;
            co_await lobbies->SetMemberAttributes(
                {{LobbyConstants::MemberAttributes::UserName, SaveFile::Instance().GetString("user_name")},
                 {"LANGUAGE", EnumName(LocalizationManager::Instance().CurrentLanguage)}});
            co_await WaitUntil([&] { return Partner(*lobbies).has_value(); });
            if (lobbies->IsOwner()) co_await lobbies->StartGame();
            co_await WaitUntil([&] { return lobbies->GameStarted(); });
            SaveFile::Instance().SetBool(HandedOverKey, true);
            if (_playsShift) co_return co_await PlayShiftAsync();

            const LobbyMemberData partner = *Partner(*lobbies);
            record->partnerUserName = partner.DisplayName;
            record->partnerLanguageCode = partner.Attributes.at("LANGUAGE");
            if (!lobbies->IsOwner()) std::swap(record->myReportedAnomalys, record->partnersReports);
        }
        record->myReportedAnomalyCount = static_cast<int>(record->myReportedAnomalys.size());
        co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiResultScene,
                                                           std::shared_ptr<ResultSceneData>(record));
    }

    static Task<> PlayShiftAsync() {
        constexpr int64_t Farmhouse = 100001, Coop = 10;
        const auto shift = std::make_shared<InGameSceneData>();
        shift->SetData(InGameMode::Multi, Farmhouse, Coop, "",
                       MasterManager::Instance().StageListMaster().GetStageByStageId(Farmhouse, Coop));
        co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiInGameScene, shift);
    }

    /// The other member, once they have said which language they read.
    static std::optional<LobbyMemberData> Partner(const EOSLobbyManager& lobbies) {
        for (const LobbyMemberData& member : lobbies.CurrentSnapshot()->Members) {
            if (member.ProductUserId != lobbies.LocalUserId() && member.Attributes.contains("LANGUAGE")) return member;
        }
        return std::nullopt;
    }

    struct Shift : ResultSceneData {
        std::vector<AnomalyData> partnersReports;
    };

    std::shared_ptr<Shift> Record() const {
        const auto record = std::make_shared<Shift>();
        record->isSuccess = _isSuccess;
        record->isFalseReport = _falseReportCount > 0;
        record->falseReportCount = _falseReportCount;
        record->gameTime = _gameTime;
        record->currentInGameSceneData.SetData(InGameMode::Multi, 100001, 10, "", 5, 1, 2);
        record->partnerUserName = _partnerName;
        record->partnerLanguageCode = _partnerLanguage;
        int number = 0;
        const auto report = [&](int seconds) {
            AnomalyData made{
                .reportAnomalyId = 1000 + number, .salaryBonusId = 1, .reportingMillisecond = seconds * 1000};
            made.locationData.index = 1 + number++ % 6;
            made.descriptionRawTextId = 100001 + 100 * made.locationData.index;
            return made;
        };
        for (const int seconds : _reportSeconds) record->myReportedAnomalys.push_back(report(seconds));
        for (const int seconds : _partnerReportSeconds) record->partnersReports.push_back(report(seconds));
        record->reportedAnomalys = record->myReportedAnomalys;
        std::ranges::copy(record->partnersReports, std::back_inserter(record->reportedAnomalys));
        for (const std::string& missed : _missed) record->unresolvedAnomalys.push_back({missed, "CAM1 <190001>"});
        return record;
    }

    Ref<Text> _label;
    bool _playsShift = false;
    bool _isSuccess = false;
    float _gameTime = 0;
    int _falseReportCount = 0;
    std::vector<int> _reportSeconds;
    std::vector<int> _partnerReportSeconds;
    std::string _partnerName;
    std::string _partnerLanguage;
    std::vector<std::string> _missed;

    ORVALE_FIELDS(RehearsalCoopShiftEntry, SceneEntryBase, _label, _playsShift, _isSuccess, _gameTime,
                  _falseReportCount, _reportSeconds, _partnerReportSeconds, _partnerName, _partnerLanguage, _missed)
};

/// Starts a shift as the home would, whether or not the player has earned that site and level; the co-op level is
/// played with a partner, or without one outside a lobby.
class RehearsalHomeEntry : public SceneEntryBase {
    Task<> StartEntryAsync() override {
        co_await SceneSetup::SetupAsync();
        const bool isCoop = _level == CoopLevel;
        const auto record = std::make_shared<InGameSceneData>();
        record->SetData(isCoop ? InGameMode::Multi : InGameMode::Solo, _groupId, _level, "",
                        MasterManager::Instance().StageListMaster().GetStageByStageId(_groupId, _level));
        co_await SceneManager::Instance().ChangeSceneAsync(
            isCoop ? SceneInfo::Kind::MultiInGameScene : SceneInfo::Kind::InGameScene, record);
    }

    /// That of a shift with a partner, which goes to its own scene.
    static constexpr int64_t CoopLevel = 10;

    int64_t _groupId = 0;
    int64_t _level = 0;

    ORVALE_FIELDS(RehearsalHomeEntry, SceneEntryBase, _groupId, _level)
};

void RegisterRehearsalEntries() {
    ComponentRegistry::Add<RehearsalPopup, RehearsalPorchEntry, RehearsalHallEntry, RehearsalShiftEntry,
                           RehearsalCoopShiftEntry, RehearsalHomeEntry>();
}

}  // namespace orvale
