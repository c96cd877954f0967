#pragma once

#include <vector>

#include "framework/core/managers/custom_component.h"
#include "game/common/scene_leaving.h"
#include "game/coop/lobby_ui/eos_lobby_room_ui_controller.h"
#include "game/effects/hud/select_arrow_controller.h"
#include "game/home/selection/preview_monitor.h"
#include "game/home/selection/stage_info_panel.h"
#include "game/home/selection/stage_toggle_list.h"

namespace orvale {

/// One of the looks that the host can take for itself; the partner gets the other. Its texts say whose it is.
struct CameraModeToggleEntry {
    Ref<Toggle> toggle;
    Ref<TextController> onTextController;
    Ref<TextController> offTextController;
    SimpleCRTController::DisplayMode mode = SimpleCRTController::DisplayMode::NightVision;

    ORVALE_RECORD(CameraModeToggleEntry, toggle, onTextController, offTextController, mode)
};

/// The co-op stage selection. Each player picks a site and sees both picks; the guest declares itself ready by
/// following the host's pick, and the host starts once the room is full and everyone in it is ready. The host alone
/// chooses its look, and decides which sites the guest may pick: those that the host has opened. Co-op is always
/// played at difficulty 10. The lobby carries it all, so that both machines show the same.
class MultiStageSelectController final : public CustomComponent {
public:
    using DisplayMode = SimpleCRTController::DisplayMode;

    static constexpr int64_t CoopDifficulty = 10;
    static constexpr int64_t NoSelection = -1;

    static constexpr char MemberAttrSelectedGroupId[] = "SELECTED_GROUP_ID";
    static constexpr char LobbyAttrHostReleasedGroupIds[] = "HOST_RELEASED_GROUP_IDS";
    static constexpr char LobbyAttrStageGroupId[] = "STAGE_GROUP_ID";
    static constexpr char LobbyAttrStageDifficultyId[] = "STAGE_DIFFICULTY_ID";

    /// Sets up the room as well.
    Task<> SetupAsync(StageProgress progress);

    /// Only for developers.
    Task<> UpdateAsync(float deltaTime) override;

    int64_t CurrentGroupId() const { return _lastStageToggle ? _lastStageToggle->Site().GroupId : NoSelection; }
    int64_t CurrentDifficultyId() const { return CoopDifficulty; }

private:
    void SetupCameraModes();
    bool ReadHostCameraMode();
    void OnCameraToggleChanged(DisplayMode mode, bool isOn);
    void ApplyCameraMode();

    bool ReadHostReleasedGroupIds();
    void SetupStages();
    void OnStageToggleChanged(const Ref<StageToggleEntry>& entry, bool isOn);
    void SelectStage(const Ref<StageToggleEntry>& entry);
    void SetupListToggles();
    void ShowFirstTimePopups();

    void OnGuestReady();
    void OnGuestReadyCancel();
    void FollowHost();
    int64_t GetMemberSelectedGroupId(bool isOwnerSide) const;
    bool IsGuestFollowingHost() const;
    void RefreshArrows(bool isImmediate);
    void PlaceArrow(const Ref<SelectArrowController>& arrow, int64_t groupId, Vector3 offset, bool isImmediate);
    void RefreshMonitors();
    void ShowOnMonitor(const Ref<PreviewMonitor>& monitor, int64_t groupId);

    void OnLobbyMembersUpdated();
    void HandleLobbyMemberCountChanged(int current);
    void UpdateStartGameButton();
    void TryWarmUpP2P();

    /// The game's start, on both sides.
    Task<> SetStageAttributesAsync();
    Task<> ChangeNextScene();
    Task<> GoToShiftAsync();
    void OnFocus(bool hasFocus) override;
    Task<> CheckGameStartedAfterFocusReturn();
    static bool IsLobbyGameStarted();

    void OnQuit() override;
    void OnDestroy() override;

    Ref<StageToggleList> _stageToggles;
    Ref<SelectArrowController> _selectArrowController;
    Ref<SelectArrowController> _selectArrowControllerGuest;
    Vector2 _sameStageArrowOffset{0, 40};
    Ref<EosLobbyRoomUIController> _lobbyRoomController;
    Ref<PreviewMonitor> _hostMonitor;
    Ref<PreviewMonitor> _guestMonitor;
    std::vector<CameraModeToggleEntry> _cameraModeToggleList;
    Ref<StageInfoPanel> _infoPanel;
    Ref<Toggle> _stageListToggle;
    Ref<Toggle> _userListToggle;
    Ref<SceneObject> _stage;
    Ref<SceneObject> _user;

    StageProgress _progress;
    Ref<StageToggleEntry> _lastStageToggle;
    std::vector<int64_t> _hostReleasedGroupIds;
    int64_t _localSelectedGroupId = NoSelection;
    DisplayMode _hostCameraMode = DisplayMode::NightVision;
    int _lastKnownMemberCount = -1;
    bool _isGuestReadyFollowingHost = false;
    bool _isInvalidSelectSe = false;
    bool _isLobbyEventSubscribed = false;
    bool _isP2PWarmedUp = false;
    bool _isDebugReleaseSResidence = false;
    bool _lastIsIgnoreLobbyReady = false;
    bool _isMemberWatchActive = false;
    SceneLeaving _leaving;
    bool _isCheckingGameStartedOnFocus = false;

    ORVALE_FIELDS(MultiStageSelectController, CustomComponent, _stageToggles, _selectArrowController,
                  _selectArrowControllerGuest, _sameStageArrowOffset, _lobbyRoomController, _hostMonitor, _guestMonitor,
                  _cameraModeToggleList, _infoPanel, _stageListToggle, _userListToggle, _stage, _user)
};

}  // namespace orvale
