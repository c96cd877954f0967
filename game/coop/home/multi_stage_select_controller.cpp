/*
 * Keeps the site picks, readiness and looks of a room in step through lobby attributes. A local
 * change is stored in a field, drawn at once and written to the lobby without waiting; the
 * members-updated event then reads the other side's values and redraws arrows, monitors and looks.
 * Member attributes belong to each player, while room-wide ones are written only by the owner.
 * SetupAsync has to run first, since it fills the toggles, hooks up the room's callbacks and
 * publishes the starting values that the other side reads.
 */
#include "game/coop/home/multi_stage_select_controller.h"

#include <fmt/ranges.h>

#include "engine/online/service.h"
#include "engine/tasks/wait.h"
#include "engine/ui/layout_scheduler.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/string_ex.h"
#include "framework/core/text/value_text.h"
#include "framework/media/audio/audio_manager.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/p2p/wire/p2p_constants.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/developer/debug_options_static.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/common/game_log.h"
#include "game/coop/add_ons/multi_display_mode_assigner.h"
#include "game/effects/notice/notice_manager.h"
#include "game/effects/notice/situation_notice_data.h"

namespace orvale {
namespace {

using enum SimpleCRTController::DisplayMode;

constexpr GameLog Logger{"MultiStageSelect"};
constexpr auto ReadyKey = EosLobbyRoomUIController::MemberAttrReady;
constexpr auto CameraModeKey = MultiDisplayModeAssigner::HostCameraModeKey;
constexpr std::string_view OperationPopupKey = "IsOperationPopup";
constexpr std::string_view MultiOperationPopupKey = "IsMultiOperationPopup";
constexpr TextId GuestDisconnectedNoticeId = 35018_text;

// Null means "not in a room", whether the manager is missing or merely idle, so callers need a
// single test.
Ref<EOSLobbyManager> Lobby() {
    const auto lobby = EOSLobbyManager::Instance();
    return lobby && lobby->IsInLobby() ? lobby : nullptr;
}

// False for a guest, but also outside a lobby, so the non-owner branches must cope with having no
// room at all.
bool IsOwnerSafe() {
    const auto lobby = Lobby();
    return lobby && lobby->IsOwner();
}

std::optional<std::string> LobbyAttribute(std::string_view key) {
    const auto lobby = Lobby();
    return lobby ? LobbyAttributeReader::GetAttribute(lobby->CurrentSnapshot()->Attributes, key) : std::nullopt;
}

// A missing attribute and an unreadable one give the same empty result.
template <class T>
std::optional<T> ParseAttribute(const online::Attributes& attributes, std::string_view key) {
    const auto value = LobbyAttributeReader::GetAttribute(attributes, key);
    return value ? ParseText<T>(*value) : std::nullopt;
}

void WriteMemberAttribute(std::string key, std::string value) {
    if (const auto lobby = Lobby()) lobby->SetMemberAttribute(std::move(key), std::move(value)).Forget();
}

// The owner check sits here so that shared setup code can call this on both machines; on a guest's
// it does nothing.
void WriteLobbyAttributes(online::Attributes attributes) {
    if (IsOwnerSafe()) EOSLobbyManager::Instance()->ModifyLobby({.attributes = std::move(attributes)}).Forget();
}

/// The partner always has the other look.
SimpleCRTController::DisplayMode OppositeMode(SimpleCRTController::DisplayMode mode) {
    // Anything other than Thermo maps to Thermo, so an unexpected number read from the lobby still
    // yields a valid look for the partner.
    return mode == Thermo ? NightVision : Thermo;
}

// Takes copies, so sorting leaves the callers' lists in their own order. {3, 1} equals {1, 3}, but
// {1, 1} does not equal {1}.
bool IsSameSet(std::vector<int64_t> left, std::vector<int64_t> right) {
    std::ranges::sort(left);
    std::ranges::sort(right);
    return left == right;
}

void PlaySelectSound() {
    AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "CommonButton").Forget();
}

}  // namespace

Task<> MultiStageSelectController::SetupAsync(StageProgress progress) {
    _progress = std::move(progress);
    SetupCameraModes();
    _infoPanel->Setup();
    LocalizationManager::Instance().OnLanguageChanged.Subscribe(this, [this] { _infoPanel->LayOutDescription(); });
    SetupListToggles();

    co_await _stageToggles->SetupAsync();
    // Reads what the lobby already holds before SetupStages uses it: a guest needs the list to
    // unlock sites, and an owner adds its own sites to it.
    ReadHostReleasedGroupIds();
    SetupStages();
    // Published only after SetupStages, which completes the list. Groups 1, 2 and 5 become
    // "1,2,5", the form that ReadHostReleasedGroupIds splits again.
    if (IsOwnerSafe()) {
        WriteLobbyAttributes(
            {{LobbyAttrHostReleasedGroupIds, fmt::format("{}", fmt::join(_hostReleasedGroupIds, ","))}});
    }

    auto& room = *_lobbyRoomController;
    // The callbacks are assigned before InitializeAsync, so that anything the room raises while it
    // starts up already has a handler.
    room.OnMemberCountChanged = [this](int current, int /*maximum*/) {
        HandleLobbyMemberCountChanged(current);
        UpdateStartGameButton();
    };
    room.OnGameStartRequestedAsync = [this] { return SetStageAttributesAsync(); };
    room.OnGameStart = [this] { ChangeNextScene().Forget(); };
    room.OnReady = [this] { OnGuestReady(); };
    room.OnReadyCancel = [this] { OnGuestReadyCancel(); };
    co_await room.InitializeAsync(0);

    if (const auto lobby = Lobby()) lobby->RefreshMembers();
    // The owner counts as ready from the start and a guest as not ready, so the start button waits
    // for the guest alone.
    WriteMemberAttribute(ReadyKey, LobbyConstants::BoolValues::ToString(IsOwnerSafe()));

    // The arrows are placed from the entries' local positions, so the layout is flushed, with a
    // frame on either side, before those are read.
    co_await NextFrame(DestroyToken());
    LayoutScheduler::Instance().Flush();
    co_await NextFrame(DestroyToken());

    // Selecting the first site need not have raised a toggle event, so the pick is taken from the
    // current entry and written out here in any case. With no unlocked site it is -1.
    _localSelectedGroupId = CurrentGroupId();
    WriteMemberAttribute(MemberAttrSelectedGroupId, ToText(_localSelectedGroupId));
    RefreshArrows(true);
    RefreshMonitors();

    // Until this is set, a drop in the member count is recorded but gives no notice, and the
    // developer update stays idle.
    _isMemberWatchActive = true;
    if (const auto lobby = EOSLobbyManager::Instance()) lobby->EnableLivenessMonitoring(true);
    UpdateStartGameButton();
    ShowFirstTimePopups();
}

Task<> MultiStageSelectController::UpdateAsync(float /*deltaTime*/) {
    if (RuntimeEnvironmentResolver::IsProd() || !_isMemberWatchActive) return {};
    const DebugOptionsStatic& debug = DebugOptionsStatic::Instance();
    // The exchange is reached only while the option is on and latches at once, so ReleaseAll runs
    // a single time. Switching the option off later does not lock the sites again.
    if (debug.IsReleaseSResidence && !std::exchange(_isDebugReleaseSResidence, true)) _stageToggles->ReleaseAll();
    if (debug.IsIgnoreLobbyReady != _lastIsIgnoreLobbyReady) {
        _lastIsIgnoreLobbyReady = debug.IsIgnoreLobbyReady;
        UpdateStartGameButton();
    }
    return {};
}

// Reads before it writes, so an owner who comes back to a room keeps the look stored there. With
// nothing stored, the default NightVision is published.
void MultiStageSelectController::SetupCameraModes() {
    ReadHostCameraMode();
    WriteLobbyAttributes({{CameraModeKey, ToText(static_cast<int>(_hostCameraMode))}});
    for (const CameraModeToggleEntry& entry : _cameraModeToggleList) {
        if (!entry.toggle) continue;
        // On a guest's machine the toggles only display the look; ApplyCameraMode still sets them
        // from code.
        entry.toggle->SetInteractable(IsOwnerSafe());
        // The mode is copied into the callback because the loop's reference does not outlive the
        // loop.
        entry.toggle->onValueChanged.Subscribe(
            this, [this, mode = entry.mode](bool isOn) { OnCameraToggleChanged(mode, isOn); });
    }
    ApplyCameraMode();
    // Without a manager the exchange is not reached, so a later call can still subscribe; once
    // subscribed, a repeated call adds no second handler.
    if (const auto lobby = EOSLobbyManager::Instance(); lobby && !std::exchange(_isLobbyEventSubscribed, true))
        lobby->Events().OnMembersUpdated.Subscribe(this, [this](const LobbyMembers&) { OnLobbyMembersUpdated(); });
    TryWarmUpP2P();
}

bool MultiStageSelectController::ReadHostCameraMode() {
    const auto value = LobbyAttribute(CameraModeKey);
    const auto number = value ? ParseText<int>(*value) : std::nullopt;
    // A missing or unreadable value leaves the current look as it is.
    if (!number) return false;
    return std::exchange(_hostCameraMode, static_cast<DisplayMode>(*number)) != _hostCameraMode;
}

void MultiStageSelectController::OnCameraToggleChanged(DisplayMode mode, bool isOn) {
    // Switching one toggle on can switch another off, and only the "on" event carries a choice.
    // The owner is checked again here, because the toggles' interactable state was set once,
    // during setup.
    if (!isOn || !IsOwnerSafe() || mode == _hostCameraMode) return;
    _hostCameraMode = mode;
    WriteLobbyAttributes({{CameraModeKey, ToText(static_cast<int>(mode))}});
    ApplyCameraMode();
}

void MultiStageSelectController::ApplyCameraMode() {
    if (_hostMonitor) _hostMonitor->SetAltDisplayMode(_hostCameraMode);
    if (_guestMonitor) _guestMonitor->SetAltDisplayMode(OppositeMode(_hostCameraMode));
    // The toggles show the local player's own look: when the host has NightVision, the host sees
    // that toggle on and the guest sees Thermo on.
    const DisplayMode shown = IsOwnerSafe() ? _hostCameraMode : OppositeMode(_hostCameraMode);
    for (const CameraModeToggleEntry& entry : _cameraModeToggleList) {
        if (!entry.toggle) continue;
        const bool isOn = entry.mode == shown;
        // With a notification, this would run back into OnCameraToggleChanged.
        entry.toggle->SetIsOnWithoutNotify(isOn);
        SetActiveSafe(entry.onTextController, isOn);
        SetActiveSafe(entry.offTextController, !isOn);
    }
}

// Returns true only when the set of sites has changed, so callers can skip reapplying it. "3,1,3"
// is read as {3, 1}: repeats and pieces that are no number are dropped.
bool MultiStageSelectController::ReadHostReleasedGroupIds() {
    const auto value = LobbyAttribute(LobbyAttrHostReleasedGroupIds);
    if (!value) return false;
    std::vector<int64_t> ids;
    for (const std::string& piece : StringEx::Split(*value, ",")) {
        const auto id = ParseText<int64_t>(piece);
        if (id && std::ranges::count(ids, *id) == 0) ids.push_back(*id);
    }
    // The same sites in another order count as unchanged, and the stored order is kept.
    if (IsSameSet(ids, _hostReleasedGroupIds)) return false;
    _hostReleasedGroupIds = std::move(ids);
    return true;
}

void MultiStageSelectController::SetupStages() {
    if (IsOwnerSafe()) {
        _stageToggles->ApplyReleases(_progress);
        // Merges rather than replaces: a lobby list of {1, 2} and unlocked sites {2, 3} give {1,
        // 2, 3}.
        for (const int64_t groupId : _stageToggles->UnlockedGroupIds()) {
            if (std::ranges::count(_hostReleasedGroupIds, groupId) == 0) _hostReleasedGroupIds.push_back(groupId);
        }
    } else {
        // The guest's own progress plays no part here; only the host's list decides what it can
        // pick.
        _stageToggles->ApplyHostReleases(_hostReleasedGroupIds);
    }

    for (const auto& entry : _stageToggles->Entries()) {
        entry->toggle->onValueChanged.Subscribe(this, [this, entry](bool isOn) { OnStageToggleChanged(entry, isOn); });
    }
    if (const auto first = _stageToggles->FirstUnlocked()) {
        // SelectStage comes before SetIsOn, so the toggle's event finds this entry already current
        // and returns before the sound is considered. The silence therefore lasts until the next
        // move to another site.
        _isInvalidSelectSe = true;
        SelectStage(first);
        first->toggle->SetIsOn(true);
    }
}

void MultiStageSelectController::OnStageToggleChanged(const Ref<StageToggleEntry>& entry, bool isOn) {
    if (!isOn) return;
    if (entry->IsLocked()) {
        // Puts the toggle back on the last valid site. That raises this handler again, which ends
        // at the comparison with _lastStageToggle, without sound or a new selection.
        if (_lastStageToggle) _lastStageToggle->toggle->SetIsOn(true);
        return _infoPanel->ShowLockedStageMessage().Forget();
    }
    const int64_t groupId = entry->Site().GroupId;
    // The field has to be updated before the refreshes below, which read the local pick from it.
    // The lobby is written only when the pick really changes.
    if (std::exchange(_localSelectedGroupId, groupId) != groupId)
        WriteMemberAttribute(MemberAttrSelectedGroupId, ToText(groupId));
    RefreshArrows(false);
    RefreshMonitors();
    if (entry == _lastStageToggle) return;

    // The first change after one that the program made itself is silent.
    if (!std::exchange(_isInvalidSelectSe, false)) PlaySelectSound();
    SelectStage(entry);
}

// Changes only this machine's current entry and panel; writing the pick to the lobby is left to
// the callers.
void MultiStageSelectController::SelectStage(const Ref<StageToggleEntry>& entry) {
    _lastStageToggle = entry;
    _infoPanel->ShowSite(entry);
    _infoPanel->UpdateCountText(_progress, CoopDifficulty);
}

void MultiStageSelectController::SetupListToggles() {
    // Without both toggles nothing is subscribed, and the two views stay as the scene has them.
    if (!_stageListToggle || !_userListToggle)
        return Logger.Warning("表示切り替えトグルが未設定のため初期化できません");
    const auto show = [this](bool isStage) {
        SetActiveSafe(_stage, isStage);
        SetActiveSafe(_user, !isStage);
    };
    // Only "on" events switch the view, so the "off" event of the other toggle cannot undo it.
    _stageListToggle->onValueChanged.Subscribe(this, [show](bool isOn) {
        if (isOn) show(true);
    });
    _userListToggle->onValueChanged.Subscribe(this, [show](bool isOn) {
        if (isOn) show(false);
    });
    // Set without a notification, so the view is shown by the direct call below.
    _stageListToggle->SetIsOnWithoutNotify(true);
    show(true);
}

void MultiStageSelectController::ShowFirstTimePopups() {
    // The popup may be closed after this controller has gone, so the callback holds a reference
    // that it can test instead of a bare this.
    const auto showMulti = [self = Ref<MultiStageSelectController>(this)] {
        if (!self || SaveFile::Instance().GetBool(MultiOperationPopupKey)) return;
        // Remembered on closing, not on showing, so a popup that was never closed appears again
        // next time.
        const auto remember = [] { SaveFile::Instance().SetBool(MultiOperationPopupKey, true); };
        PopupManager::Instance()->ShowPopup("OperationMultiPopup", "MultiHomeOperationMultiPopup",
                                            {.isStretch = true, .closeAction = remember});
    };
    if (SaveFile::Instance().GetBool(OperationPopupKey)) return showMulti();
    // Chains the two popups: the co-op one is offered only after the general one has been closed,
    // so they never lie on top of each other.
    const auto remember = [showMulti] {
        SaveFile::Instance().SetBool(OperationPopupKey, true);
        showMulti();
    };
    PopupManager::Instance()->ShowPopup("OperationPopupVariantFirstTime", "MultiHomeOperationPopupVariantFirstTime",
                                        {.isStretch = true, .closeAction = remember});
}

void MultiStageSelectController::OnGuestReady() {
    // Must be set before FollowHost, which returns at once while it is false.
    _isGuestReadyFollowingHost = true;
    WriteMemberAttribute(ReadyKey, LobbyConstants::BoolValues::True);
    FollowHost();
    RefreshArrows(false);
    RefreshMonitors();
}

// Only ends the following. The guest's pick stays on the site where it followed the host, and its
// own arrow becomes visible again.
void MultiStageSelectController::OnGuestReadyCancel() {
    _isGuestReadyFollowingHost = false;
    WriteMemberAttribute(ReadyKey, LobbyConstants::BoolValues::False);
    RefreshArrows(false);
    RefreshMonitors();
}

void MultiStageSelectController::FollowHost() {
    if (IsOwnerSafe() || !_isGuestReadyFollowingHost) return;
    const int64_t hostGroupId = GetMemberSelectedGroupId(true);
    const auto entry = hostGroupId >= 0 ? _stageToggles->Find(hostGroupId) : nullptr;
    // This runs on every members update, so it stops when the guest is already on the host's site.
    // A site unknown to this machine is ignored.
    if (!entry || (hostGroupId == CurrentGroupId() && entry->toggle->IsOn())) return;
    // Set before the toggle changes, so that following the host makes no selection sound.
    _isInvalidSelectSe = true;
    entry->toggle->SetIsOn(true);
}

int64_t MultiStageSelectController::GetMemberSelectedGroupId(bool isOwnerSide) const {
    // The local side comes from the field, not the lobby, so a player's own pick shows before the
    // write has gone through. Outside a lobby this machine counts as the guest: the guest side
    // gives the local pick and the owner side -1.
    if (IsOwnerSafe() == isOwnerSide) return _localSelectedGroupId;
    const auto lobby = Lobby();
    if (!lobby) return NoSelection;
    const auto& members = lobby->CurrentSnapshot()->Members;
    const auto member = std::ranges::find(members, isOwnerSide, &LobbyMemberData::IsOwner);
    if (member == members.end()) return NoSelection;
    return ParseAttribute<int64_t>(member->Attributes, MemberAttrSelectedGroupId).value_or(NoSelection);
}

bool MultiStageSelectController::IsGuestFollowingHost() const {
    // Each machine uses what it knows first: the guest its own flag, the host the ready attribute
    // that the guest has written.
    if (!IsOwnerSafe()) return _isGuestReadyFollowingHost;
    const auto& members = Lobby()->CurrentSnapshot()->Members;
    const auto guest = std::ranges::find(members, false, &LobbyMemberData::IsOwner);
    return guest != members.end() && EosLobbyRoomUIController::IsMemberReady(*guest);
}

void MultiStageSelectController::RefreshArrows(bool isImmediate) {
    const int64_t host = GetMemberSelectedGroupId(true), guest = GetMemberSelectedGroupId(false);
    const bool isFollowing = IsGuestFollowingHost();
    // The check for host >= 0 keeps two empty picks, -1 and -1, from counting as a shared site.
    const bool isShared = !isFollowing && host >= 0 && host == guest;
    // On a shared site the arrows move apart: with the default offset the host's gets (0, 40) and
    // the guest's (0, -40). Otherwise both sit on their entries without an offset.
    const Vector3 offset = isShared ? Vector3(_sameStageArrowOffset, 0) : Vector3(0);
    PlaceArrow(_selectArrowController, host, offset, isImmediate);
    PlaceArrow(_selectArrowControllerGuest, isFollowing ? host : guest, -offset, isImmediate);
    // Has to follow PlaceArrow, which makes the arrow visible whenever its site is found. It still
    // moves along with the host's, so it is in place when the following ends.
    if (isFollowing && _selectArrowControllerGuest) _selectArrowControllerGuest->SetVisible(false);
}

void MultiStageSelectController::PlaceArrow(const Ref<SelectArrowController>& arrow, int64_t groupId, Vector3 offset,
                                            bool isImmediate) {
    if (!arrow) return;
    const auto entry = groupId >= 0 ? _stageToggles->Find(groupId) : nullptr;
    // Without a site the arrow is hidden and keeps its last position.
    arrow->SetVisible(entry && entry->toggle);
    if (!entry || !entry->toggle) return;
    isImmediate ? arrow->SetPositionImmediate(entry->LocalPosition(), offset)
                : arrow->SetPosition(entry->LocalPosition(), offset);
}

void MultiStageSelectController::RefreshMonitors() {
    const int64_t host = GetMemberSelectedGroupId(true);
    ShowOnMonitor(_hostMonitor, host);
    // A following guest's monitor shows the host's site directly, without waiting for the guest's
    // own pick to catch up through the lobby.
    ShowOnMonitor(_guestMonitor, IsGuestFollowingHost() ? host : GetMemberSelectedGroupId(false));
}

void MultiStageSelectController::ShowOnMonitor(const Ref<PreviewMonitor>& monitor, int64_t groupId) {
    if (!monitor) return;
    const auto entry = groupId >= 0 ? _stageToggles->Find(groupId) : nullptr;
    // No pick and a site unknown to the list both end in "no signal".
    entry ? monitor->Show(groupId, entry->Sprites()) : monitor->ShowNoSignal();
}

void MultiStageSelectController::OnLobbyMembersUpdated() {
    if (ReadHostCameraMode()) ApplyCameraMode();
    // Comes before FollowHost, so that a site the host has just opened is unlocked here before the
    // guest is moved to it.
    if (!IsOwnerSafe() && ReadHostReleasedGroupIds()) _stageToggles->ApplyHostReleases(_hostReleasedGroupIds);
    FollowHost();
    RefreshArrows(false);
    RefreshMonitors();
    TryWarmUpP2P();
}

void MultiStageSelectController::HandleLobbyMemberCountChanged(int current) {
    // Stored before the checks, so the count stays current even when no notice is due. For the
    // host, 2 to 1 gives a notice; 1 to 2 does not, nor does the first count, which follows the
    // initial -1.
    const int last = std::exchange(_lastKnownMemberCount, current);
    if (!IsOwnerSafe() || !_isMemberWatchActive || current >= last || current <= 0 || last <= 0) return;
    const auto notices = NoticeManager::Instance();
    if (!notices) {
        return Logger.Warning(
            "NoticeManager が見つからないため切断トーストをスキップ（シーンに配置/有効化されているか確認）");
    }
    const auto notice = std::make_shared<SituationNoticeReceptionData>();
    notice->localizeId = GuestDisconnectedNoticeId;
    notices->ShowNotice("SituationNotice", notice);
}

void MultiStageSelectController::UpdateStartGameButton() {
    const auto isStartable = [this] {
        if (DebugOptionsStatic::Instance().IsIgnoreLobbyReady) return true;
        const auto lobby = Lobby();
        if (!lobby) return false;
        const LobbyMembers& members = lobby->CurrentSnapshot()->Members;
        // A half-full room fails on the count alone, even if everybody in it is ready.
        return std::ssize(members) >= _lobbyRoomController->MaxUserCount() &&
               std::ranges::all_of(members, &EosLobbyRoomUIController::IsMemberReady);
    };
    _lobbyRoomController->SetStartGameInteractable(isStartable());
}

// Sends a handshake to the other members while still in the lobby. It is tried at setup and on
// each members update until one send succeeds.
void MultiStageSelectController::TryWarmUpP2P() {
    const auto lobby = Lobby();
    online::Client* client = online::LocalClient();
    if (_isP2PWarmedUp || !lobby || !client) return;
    const ProductUserId localId = lobby->LocalUserId();
    if (!localId.IsValid()) return;

    std::vector<ProductUserId> targets;
    for (const ProductUserId& member : lobby->GetAllMemberIds()) {
        if (member.IsValid() && member != localId) targets.push_back(member);
    }
    size_t sent = 0;
    for (const ProductUserId& target : targets) {
        const online::PeerSocket to{target, std::string(P2PConstants::DefaultSocketId)};
        // Adds 1 for each send that reports Success; the others add 0.
        sent += client->Peers().Send(to, static_cast<uint8_t>(P2PConstants::Channel::System), P2PConstants::Handshake,
                                     online::PacketReliability::ReliableOrdered) == online::Result::Success;
    }
    // Covers an empty room as well as failed sends. The flag stays unset, so the next members
    // update tries again.
    if (sent == 0) return;
    _isP2PWarmedUp = true;
    Logger.Info("P2Pウォームアップ: ロビーで相手へ先行送信（相手数={}）", targets.size());
}

void MultiStageSelectController::OnQuit() {
    // Not awaited, as quitting does not wait for the lobby's answer.
    if (const auto lobby = Lobby()) (lobby->IsOwner() ? lobby->DestroyLobby() : lobby->LeaveLobby()).Forget();
}

void MultiStageSelectController::OnDestroy() {
    // Asks the manager directly, not Lobby(), because the room may already have been left while
    // monitoring is still on.
    if (const auto lobby = EOSLobbyManager::Instance()) lobby->EnableLivenessMonitoring(false);
}

}  // namespace orvale
