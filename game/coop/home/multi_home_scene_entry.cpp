/*
 * Brings the co-op home up behind a full fade and an active lock object, and opens it only once
 * setup has finished. Setup runs the common scene setup, the ambience and then the stage
 * selection. If it succeeds, music and fade follow, and a last check may send a guest on into the
 * running game. If it throws, the home is closed, the failure is shown and the game reboots. After
 * that, the per-frame update drives the ambience and, outside production, the developer keys and
 * the stage selection.
 */
#include "game/coop/home/multi_home_scene_entry.h"

#include "engine/input/input.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_data.h"
#include "game/widgets/popups/connecting_popup_controller.h"
#include "game/widgets/scene_setup.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiHomeSceneEntry"};
constexpr float MusicFadeSeconds = 0.5f;
constexpr float RejoinPopupSeconds = 1.5f;
// Used both to show and to hide the popup, so the two calls have to share it.
constexpr char ReconnectingPopupKey[] = "MultiReconnectingPopup";

constexpr std::string_view ArmedTag = "DebugMode";
constexpr std::string_view ListeningTag = "NowDebug";

Task<> PlayHomeMusic() {
    const auto audio = AudioManager::Instance();
    // The stop is not awaited; the wait below watches the manager's state instead, so the new
    // music starts only once no current music is reported.
    audio->StopAudioCurrentBgm(MusicFadeSeconds).Forget();
    co_await WaitUntil([audio] { return !audio->GetCurrentBgm(); });
    co_await audio->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, "HomeMusic", MusicFadeSeconds);
}

/// Backspace arms the keys; then, with F1 held, N shows a notice.
void HandleDeveloperKeys() {
    const Input& input = Input::Instance();
    GameManager& game = GameManager::Instance();
    // Acts on release and toggles, so a second Backspace disarms the keys again.
    if (input.WentUp(Key::Backspace)) game.Debug(ArmedTag, !game.IsDebug(ArmedTag));
    // Letting go of F1 or disarming clears the listening flag on the next call. The flag is
    // written only when it differs from the stored one.
    const bool isListening = game.IsDebug(ArmedTag) && input.IsDown(Key::F1);
    if (isListening != game.IsDebug(ListeningTag)) game.Debug(ListeningTag, isListening);
    if (!isListening || !input.WentUp(Key::N)) return;
    if (const auto notices = NoticeManager::Instance()) {
        const auto notice = std::make_shared<SituationNoticeReceptionData>();
        notice->localizeId = 35021_text;
        notices->ShowNotice("SituationNotice", notice);
    }
}

}  // namespace

Task<> MultiHomeSceneEntry::StartEntryAsync() {
    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    _sceneLockObject->SetActive(true);
    Transition::Instance()->SetFadeValue(1);

    // C++ does not allow co_await inside a catch handler, so the handler only logs, and this flag
    // carries the failure out to where FailAsync can be awaited.
    bool isSetUp = false;
    try {
        co_await SetupAsync();
        isSetUp = true;
    } catch (const std::exception& error) {
        // The owner may be gone by the time setup throws. There is then nothing left to show a
        // popup on, so this ends without a log entry or a reboot.
        if (!Owner()) co_return;
        Logger.Error("The co-op home could not be set up: {}", error.what());
    }
    if (!isSetUp) co_return co_await FailAsync();
    co_await PlayHomeMusic();
    co_await Transition::Instance()->FadeOutAsync(1);
    _sceneLockObject->SetActive(false);
    co_await TryAutoRejoinInGameAsync();
}

Task<> MultiHomeSceneEntry::UpdateEntryAsync() {
    if (const auto ambience = MysteriousMovementManager::Instance()) co_await ambience->UpdateAsync(Time::DeltaTime());
    // The controller's own update also does nothing in production, so returning before it loses no
    // work there.
    if (RuntimeEnvironmentResolver::IsProd()) co_return;
    HandleDeveloperKeys();
    co_await _stageSelectController->UpdateAsync(Time::DeltaTime());
}

// Nothing is caught here: an exception from a step skips the later ones and reaches
// StartEntryAsync, which turns it into FailAsync.
Task<> MultiHomeSceneEntry::SetupAsync() {
    co_await SceneSetup::SetupAsync();
    if (const auto ambience = MysteriousMovementManager::Instance())
        co_await ambience->InitializeAsync(Time::DeltaTime());
    co_await _stageSelectController->SetupAsync(
        StageProgress::BuildStageDataMaps(MasterManager::Instance().StageListMaster()));
}

Task<> MultiHomeSceneEntry::FailAsync() {
    // An owner closes the room for everybody, a guest only leaves it. Neither is awaited, so a
    // slow lobby call does not hold back the popup.
    if (const auto lobby = EOSLobbyManager::Instance(); lobby && lobby->IsInLobby())
        (lobby->IsOwner() ? lobby->DestroyLobby() : lobby->LeaveLobby()).Forget();
    _stageSelectController->Owner()->SetActive(false);
    co_await Transition::Instance()->FadeOutAsync();
    // Waits until the player closes the popup; rebooting earlier would take the message away
    // unread.
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync("HomeFailurePopup", "", {.isStretch = true});
    co_await Utility::RebootAsync();
}

Task<> MultiHomeSceneEntry::TryAutoRejoinInGameAsync() {
    const auto lobby = EOSLobbyManager::Instance();
    // An owner is never sent back in by this path, even when the room's game has started.
    if (!lobby || !lobby->IsInLobby() || lobby->IsOwner()) co_return;
    const auto& attributes = lobby->CurrentSnapshot()->Attributes;
    if (!LobbyAttributeReader::GetBoolAttribute(attributes, LobbyConstants::Attributes::GameStarted)) co_return;

    const auto groupText =
        LobbyAttributeReader::GetAttribute(attributes, MultiStageSelectController::LobbyAttrStageGroupId);
    const auto levelText =
        LobbyAttributeReader::GetAttribute(attributes, MultiStageSelectController::LobbyAttrStageDifficultyId);
    // Both texts must be present, although only the group is parsed. A missing or unreadable value
    // becomes 0, which counts as "no site": "7" with a difficulty gives 7, while "7" without one
    // gives 0 and the guest stays in the home.
    const int64_t groupId = groupText && levelText ? ParseText<int64_t>(*groupText).value_or(0) : 0;
    if (groupId == 0) co_return Logger.Warning("再接続: ステージ情報が取得できません");
    Logger.Info("再接続: ゲーム進行中のロビーに自動遷移 userId={}", lobby->LocalUserId());

    const auto popups = PopupManager::Instance();
    popups->ShowPopup(ConnectingPopupController::MouldName, ReconnectingPopupKey, {.isStretch = true},
                      std::make_shared<ConnectingPopupReceptionData>(ConnectingPopupType::Reconnecting));

    // Co-op is played at one difficulty, whatever the lobby says.
    constexpr int64_t Level = MultiStageSelectController::CoopDifficulty;
    const auto shift = std::make_shared<InGameSceneData>();
    shift->SetData(InGameMode::Multi, groupId, Level, "",
                   MasterManager::Instance().StageListMaster().GetStageByStageId(groupId, Level));
    // Marks the data as a return to a running game; it has to be set before the data is handed to
    // the scene change.
    shift->IsReconnection = true;

    // Keeps the popup up for 1.5 seconds so that it can be read. The wait is tied to this
    // component's destroy token.
    co_await Delay(RejoinPopupSeconds, DestroyToken());
    popups->HidePopup(ReconnectingPopupKey);
    co_await AudioManager::Instance()->StopAudioCurrentBgm(0);
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiInGameScene, shift);
}

}  // namespace orvale
