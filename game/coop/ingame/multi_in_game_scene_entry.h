#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/online/lobby/model/lobby_records.h"
#include "game/coop/packets/shift_packets.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "game/coop/sync/multi_cooperative_report_sync.h"
#include "game/coop/sync/multi_game_sync.h"
#include "game/coop/sync/multi_pause_sync.h"
#include "game/coop/sync/multi_player_sync.h"
#include "game/ingame/flow/shift_scene_entry.h"

namespace orvale {

/// One night shift played by the two members of a lobby. The lobby's owner is the host: it draws the anomalies, judges
/// both players' reports and owns the power, the clock and the end; the guest follows what it sends, and both sides
/// wait a while for a partner who is lost.
class MultiInGameSceneEntry final : public ShiftSceneEntry {
public:
    static constexpr float SessionStartPeerDisconnectGraceSeconds = 5;
    static constexpr float ReconnectionGraceSeconds = 15;
    static constexpr float ReportStateSendInterval = 0.1f;
    static constexpr float FinalSnapshotWaitTimeoutSeconds = 3;
    static constexpr float SnapshotHeartbeatInterval = 3;
    static constexpr int TimeReconcileThresholdMs = 500;
    static constexpr float StabilizeOverallTimeout = 30;
    static constexpr float HostGuestLossGraceSeconds = 15;
    static constexpr float ResumeGapThreshold = 3;
    static constexpr float PostResumeGraceSeconds = 5;
    static constexpr float GuestReconnectFailureTimeoutSeconds = 30;

    static constexpr const char* ReportPressLockTag = "ReportUntilRelease";
    static constexpr const char* AttrEndReason = "END_REASON";
    static constexpr const char* AttrEndResult = "END_RESULT";
    static constexpr const char* EndReasonRetire = "RETIRE";
    static constexpr const char* EndReasonResult = "RESULT";
    static constexpr const char* LobbyDissolvedPopupKey = "InGameLobbyDissolvedPopup";
    static constexpr const char* ReconnectingPopupKey = "InGameReconnectingPopup";

private:
    // Setting up.

    Task<> AwakeEntryAsync() override;
    Task<> StartEntryAsync() override;
    InGameSceneData TakeHandOver() const override;
    InGameMode FallbackMode(int64_t difficultyLevel) const override;
    std::string_view LogHeader() const override { return "MultiInGameSceneEntry"; }
    void CreateSyncObjects();
    void SubscribeToOnlineEvents();
    void ArmLossGuards();

    /// Play never began: back to the co-op home.
    Task<> AbandonSetupAsync();

    // A frame of play, and the player's input.

    Task<> UpdateEntryAsync() override;
    void PlayFrame(float deltaTime);
    void KeepLinkAlive(float deltaTime);
    void CheckEnd();
    void CheckForcedSuccess();
    void Debug() const;

    void CheckReportingCandidates();
    void SendHoldProgressToPartner(float deltaTime);
    Task<> LeftLongClickReport();
    void SendReportState(uint8_t state, float progress, Vector2 worldPosition, int locationIndex) const;
    void UpdateReportPressConsumed();
    void ReleaseReportClickLock(std::string_view tag);

    void OnCoopReportCompleted(const MultiCooperativeReportSync::Completion& completion);
    Task<> PresentCoopReportAsync(MultiCooperativeReportSync::Completion completion);
    void OnLocalPauseOpened();
    void OnLocalPauseClosed();
    void OnRemotePauseOpen();
    void OnRemotePauseClose();

    /// A guest's first look at the host's state, for the draws it may have missed while it was still setting up.
    Task<> RequestInitialStateAsync();

    // What the host says about the shift.

    void OnHostSnapshotReceived(const MultiHostSnapshotPacket& packet);
    void OnGameStateReceived(const MultiGameStateResponsePacket& packet);
    void ApplyReporterPowerAfterShow(bool applyPower, bool isSuccess);
    void OnReportResultHandledForSnapshot(const MultiReportResultPacket& packet);
    void OnHostAuthoritativePowerChangedForSnapshot();
    void ApplyGameEndPacket(const MultiGameEndPacket& packet);

    // The end of the shift.

    void SendGameEnd();
    void StoreVerdict(const MultiGameSync::Verdict& verdict);
    void OnGameEndReceived(const MultiGameEndPacket& packet);
    void OnHostRetireReceived();
    void OnLobbyMembersUpdatedInGame(const LobbyMembers& members);
    void HandleHostRetireFromLobby();
    void HandleHostGameEndFromLobby(const std::string& payload);

    /// Play stops and nothing is saved; after a disconnection the shift leaves for the mode select.
    void Retire(bool isDisconnection);

    /// Run by the frame while play has ended; it lasts several frames, and runs once.
    Task<> EndAsync();
    bool IsWaitingForFinalGameEnd(float deltaTime);
    Task<> AnnounceEndAsync();
    void ReleaseShift();
    void WriteEndToLobby() const;
    ResultSceneData BuildResult(float gameHours) const;
    Task<> LeaveByDisconnectionAsync();

    std::optional<LobbyMemberData> ResolvePartnerMember() const;
    std::string ResolvePartnerUserName() const;
    std::string ResolvePartnerLanguageCode() const;

    // Losing the partner, and finding it again.

    void OnPeerDisconnected(const ProductUserId& peer);
    Task<> ConfirmPeerDisconnectedAsync(ProductUserId peer);
    void OnPeerReconnected(const ProductUserId& peer);
    void OnLobbyLeftInGame(LobbyLeftReason reason);
    void OnFocus(bool hasFocus) override;
    void CheckPeerSilence(float deltaTime);

    /// What both sides do as a loss begins; on the guest, `isSilence` tells how it was found.
    void BeginHostLoss();
    void BeginGuestLoss(bool isSilence);

    /// The partner is gone for good: the popup, then the mode select.
    void GiveUpPartner(int localizeId);

    Task<> WatchHostGuestLossThenDissolve();
    Task<> WatchGuestReconnectFailureThenDissolve();
    Task<> PollLobbyEndWhileReconnecting();
    Task<> WaitAndResetThenSyncState();
    Task<> WaitForP2PConnectionAndSyncState();
    Task<> WaitAndRequestGameState();
    Task<> SendGameStateRequestWithRetry();
    Task<> SyncStateAfterFocusReturn();

    /// Once a loss; false when it was not shown.
    bool ShowDisconnectNotice(int localizeId, std::function<void()> onClosed = {});
    void ShowRecoveryNotice(int localizeId) const;
    void ShowReconnectingPopup() const;
    void HideReconnectingPopup() const;
    void ShowLobbyDissolvedPopup(int localizeId);
    void RetireByDisconnect();

    bool IsPlaying() const;
    bool IsLocalHost() const;
    static bool IsGuestInLobby();
    static bool IsAnyPeerConnected();

    std::shared_ptr<MultiAnomalySync> _multAnomalySync;
    std::shared_ptr<MultiPlayerSync> _multPlayerSync;
    std::shared_ptr<MultiGameSync> _multGameSync;
    std::shared_ptr<MultiCooperativeReportSync> _multCoopReportSync;
    std::shared_ptr<MultiPauseSync> _multPauseSync;

    bool _receivedGameEnd = false;
    std::optional<MultiGameEndPacket> _receivedGameEndPacket;
    bool _isDisconnectHandled = false;
    bool _isDisconnectRetire = false;
    bool _isDisconnectPopupShown = false;
    bool _isLobbyDissolvedHandled = false;
    bool _isGameEndProcessing = false;
    float _reconnectionGraceTimer = 0;
    float _peerDisconnectGraceTimer = 0;
    float _reportStateSendTimer = 0;
    float _finalSnapshotWaitElapsed = 0;

    /// The host's judgement, once made, and its lobby text.
    std::optional<MultiGameSync::Verdict> _endVerdict;
    std::string _pendingEndResultPayload;

    float _snapshotHeartbeatTimer = 0;
    bool _isLocalReportShowing = false;
    bool _isResettingAfterReconnect = false;
    bool _isHostGuestLossWatching = false;
    float _peerSilenceTimer = 0;
    bool _hasReceivedPeerPacket = false;
    uint32_t _lastSeenPeerReceiveTick = 0;
    bool _guestSilenceTriggeredDisconnect = false;
    float _lastRealtimeSinceStartup = -1;
    bool _isGuestReconnectWatching = false;
    bool _wasHoldingForPartner = false;
    bool _isSyncingAfterFocusReturn = false;
    bool _isReportPressConsumed = false;
    bool _isReportPressLockApplied = false;
    bool _isLobbyEndHandled = false;
    bool _isPollingLobbyEnd = false;
    bool _receivedGameState = false;
    bool _hasRequestedInitialState = false;

    /// The host's draws that the guest lacked at the last heartbeat. A draw whose own packet is only late arrives
    /// before the next heartbeat; one that is still missing then was lost on the way.
    std::vector<int64_t> _drawsMissingAtLastHeartbeat;

    /// The lobby may already be gone when its loss is told.
    bool _isHostAtStart = false;

    ORVALE_FIELDS(MultiInGameSceneEntry, ShiftSceneEntry)
};

}  // namespace orvale
