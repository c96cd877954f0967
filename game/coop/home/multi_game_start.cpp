// The road from the co-op home into the shift, on both sides.

#include "engine/tasks/wait.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/text/value_text.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "game/common/game_log.h"
#include "game/common/master_manager.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/coop/home/multi_stage_select_controller.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"MultiStageSelect"};
constexpr auto ReadyKey = EosLobbyRoomUIController::MemberAttrReady;

/// How often, and how long, the host looks for the lobby to have taken the stage before it starts anyway. The time
/// is what the waits add up to, in single precision: it gives up after 31 waits, not 30.
constexpr float StageAttributesPollSeconds = 0.1f;
constexpr float StageAttributesTimeoutSeconds = 3;

// Together with the interval, a check after regaining focus lasts about ten seconds.
constexpr int FocusCheckAttempts = 10;
constexpr float FocusCheckIntervalSeconds = 1;

/// The shift that the host has started, as its lobby says.
std::optional<int64_t> StartedGroupId() {
    const auto lobby = EOSLobbyManager::Instance();
    const auto snapshot = lobby ? lobby->CurrentSnapshot() : nullptr;
    // Without a lobby or a snapshot there is nothing to read, which the caller treats like a
    // missing stage.
    if (!snapshot) return std::nullopt;
    const auto read = [&](std::string_view key) {
        const auto value = LobbyAttributeReader::GetAttribute(snapshot->Attributes, key);
        return value ? ParseText<int64_t>(*value) : std::nullopt;
    };
    const auto groupId = read(MultiStageSelectController::LobbyAttrStageGroupId);
    // Co-op is played at one difficulty, whatever the lobby says; it must still say one.
    if (!groupId || !read(MultiStageSelectController::LobbyAttrStageDifficultyId)) return std::nullopt;
    return groupId;
}

}  // namespace

// Publishes the host's choice of stage, which the partner's machine reads back through
// StartedGroupId. It ends in the same way whether the write finishes or the time runs out, so the
// caller is not told which.
Task<> MultiStageSelectController::SetStageAttributesAsync() {
    const auto lobby = EOSLobbyManager::Instance();
    if (!lobby) co_return;
    const Task<online::Result> write =
        lobby->ModifyLobby({.attributes = {
                                {LobbyAttrStageGroupId, ToText(CurrentGroupId())},
                                {LobbyAttrStageDifficultyId, ToText(CurrentDifficultyId())},
                            }});
    for (float elapsed = 0; !write.IsDone(); elapsed += StageAttributesPollSeconds) {
        if (elapsed >= StageAttributesTimeoutSeconds)
            co_return Logger.Warning("ステージ属性の反映がタイムアウト（3秒）");
        // The token ends the wait if the controller is destroyed meanwhile.
        co_await Delay(StageAttributesPollSeconds, DestroyToken());
    }
}

Task<> MultiStageSelectController::ChangeNextScene() {
    // `_leaving` records that a departure is under way, which the focus check consults so as not
    // to start another.
    co_await _leaving.LeaveAsync(Logger, "ChangeNextScene",
                                 std::bind_front(&MultiStageSelectController::GoToShiftAsync, this));
}

Task<> MultiStageSelectController::GoToShiftAsync() {
    const auto lobby = EOSLobbyManager::Instance();
    const bool isInLobby = lobby && lobby->IsInLobby();
    // Withdraws the ready mark, so that it does not carry over from this start. Nothing waits for
    // the write, so a slow one does not hold up the scene change.
    if (isInLobby) lobby->SetMemberAttribute(ReadyKey, LobbyConstants::BoolValues::False).Forget();
    // The owner trusts its own selection, which holds even if the lobby has not taken the
    // attributes yet. The partner has only the lobby to go by.
    const std::optional<int64_t> groupId = isInLobby && lobby->IsOwner() ? CurrentGroupId() : StartedGroupId();
    if (!groupId) {
        // Gives up the departure before any scene work has begun, so the player stays on this
        // screen.
        _leaving.Abandon();
        co_return Logger.Warning("Failed to read stage attributes from lobby snapshot");
    }

    const auto shift = std::make_shared<InGameSceneData>();
    // Reported anomalies are looked up by the combined stage id, the table row by group and
    // difficulty. The row is null if the group has no co-op stage.
    shift->SetData(InGameMode::Multi, *groupId, CoopDifficulty,
                   _progress.ReportedText(StageProgress::StageId(*groupId, CoopDifficulty)),
                   MasterManager::Instance().StageListMaster().GetStageByStageId(*groupId, CoopDifficulty));
    co_await AudioManager::Instance()->StopAudioCurrentBgm(0);
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::MultiInGameScene, shift);
}

void MultiStageSelectController::OnFocus(bool hasFocus) {
    const auto lobby = EOSLobbyManager::Instance();
    // Focus can come and go quickly; the flag keeps a second polling loop from starting beside the
    // first.
    if (!hasFocus || _leaving.IsUnderWay() || _isCheckingGameStartedOnFocus || !lobby || !lobby->IsInLobby()) return;
    CheckGameStartedAfterFocusReturn().Forget();
}

Task<> MultiStageSelectController::CheckGameStartedAfterFocusReturn() {
    _isCheckingGameStartedOnFocus = true;
    for (int attempt = 0; attempt < FocusCheckAttempts; ++attempt) {
        // Fetched anew on each attempt, because the lobby may be left or closed during the wait.
        const auto lobby = EOSLobbyManager::Instance();
        if (_leaving.IsUnderWay() || !lobby || !lobby->IsInLobby()) break;
        // Asks for fresh data before each look, since the start may have been announced while the
        // game was in the background. Further attempts allow for news that arrives late.
        lobby->RefreshMembers();
        if (IsLobbyGameStarted()) {
            Logger.Info("フォーカス復帰時に GAME_STARTED を検知、InGameへ遷移");
            // Not awaited, so this check ends at once and `_leaving` takes over as the guard.
            ChangeNextScene().Forget();
            break;
        }
        co_await Delay(FocusCheckIntervalSeconds, DestroyToken());
    }
    // Both breaks lead here too, so the next return of focus can check again.
    _isCheckingGameStartedOnFocus = false;
}

bool MultiStageSelectController::IsLobbyGameStarted() {
    const auto lobby = EOSLobbyManager::Instance();
    const auto snapshot = lobby ? lobby->CurrentSnapshot() : nullptr;
    // No snapshot counts as not started.
    return snapshot &&
           LobbyAttributeReader::GetBoolAttribute(snapshot->Attributes, LobbyConstants::Attributes::GameStarted);
}

}  // namespace orvale
