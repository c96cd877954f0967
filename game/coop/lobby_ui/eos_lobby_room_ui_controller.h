#pragma once

#include <optional>
#include <vector>

#include "framework/core/animation/animation_manager.h"
#include "framework/online/screens/eos_lobby_room_ui_base.h"
#include "game/common/scene_leaving.h"
#include "game/coop/lobby_ui/eos_lobby_input_util.h"
#include "game/coop/lobby_ui/multi_lobby_participate_user_data.h"

namespace orvale {

/// The room: who is in it, the host's code and start, and the guest's readiness. When the room is lost it says why and
/// returns to the mode select. Its owner sets the callbacks, and publishes the readiness that they report.
class EosLobbyRoomUIController final : public EOSLobbyRoomUIBase {
public:
    static constexpr char MemberAttrReady[] = "READY";
    static constexpr char CopyIdReplacementTag[] = "%_id_%";
    static constexpr char CopyPasswordReplacementTag[] = "%_password_%";

    static bool IsMemberReady(const LobbyMemberData& member);

    Task<> InitializeAsync(float deltaTime) override;

    int MaxUserCount() const { return _maxUserCount; }
    void SetStartGameInteractable(bool interactable) { SetInteractable({_startGameButton}, interactable); }

    std::function<void(int count, int maximum)> OnMemberCountChanged;
    std::function<void()> OnGameStart;
    std::function<void()> OnReady;
    std::function<void()> OnReadyCancel;

    /// Awaited before the game starts.
    std::function<Task<>()> OnGameStartRequestedAsync;

    /// What the copy button puts on the clipboard.
    std::string LobbyInfoCopyText = "ID:%_id_%\nPass:%_password_%";

private:
    void OnStartGameButtonClicked() override;
    void OnLeaveButtonClicked() override;
    void RefreshLobbyInfo() override;
    float GetPasswordMaskFontSize() const override { return EosLobbyInputUtil::PasswordMaskFontSize; }
    void DisplayLobbyInfo(const LobbySnapshot& snapshot, const LobbyMembers& members) override;
    void HandleLobbyEntered(const std::string& /*lobbyId*/) override { IntroduceSelfAsync().Forget(); }
    void HandleLobbyLeft(LobbyLeftReason reason) override;
    void HandleGameStarted() override { Notify(OnGameStart); }
    void HandleLobbyError(const std::string& /*errorMessage*/) override {}

    Task<> IntroduceSelfAsync();
    void ShowReadyButtons(bool isReady);
    void SetReady(bool isReady);
    void CopyLobbyInfo() const;
    Task<> StartGameAsync();
    void ClearDisplay();
    void ShowDissolvedPopup(TextId reason);
    Task<> NavigateBackAsync();

    int _maxUserCount = 0;
    Ref<ButtonEx> _lobbyInfoCopyButton;
    std::vector<Ref<MultiLobbyParticipateUserData>> _participateUserList;
    Ref<SceneObject> _guestLockObject;
    Ref<ButtonEx> _readyButton;
    Ref<ButtonEx> _readyCancelButton;
    Ref<SceneObject> _readyObject;
    Ref<SceneObject> _readyMonitorObject;
    Ref<SceneObject> _lobbyInfoPanel;

    AnimationManager _animationManager;
    std::optional<LobbyLeftReason> _deferredLeftReason;
    bool _isInitialized = false;
    bool _isStartingGame = false;
    SceneLeaving _leaving;

    ORVALE_FIELDS(EosLobbyRoomUIController, EOSLobbyRoomUIBase, _maxUserCount, _lobbyInfoCopyButton,
                  _participateUserList, _guestLockObject, _readyButton, _readyCancelButton, _readyObject,
                  _readyMonitorObject, _lobbyInfoPanel)
};

}  // namespace orvale
