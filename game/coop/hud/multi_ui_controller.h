#pragma once

#include <vector>

#include "engine/input/key.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/coop/hud/cooperative_report_gauge_controller.h"
#include "game/coop/hud/multi_lock_overlay_controller.h"
#include "game/coop/hud/partner_location_controller.h"
#include "game/coop/hud/peer_cursor_controller.h"
#include "game/coop/hud/peer_report_controller.h"
#include "game/coop/hud/peer_report_mask_controller.h"
#include "game/coop/sync/coop_screen.h"
#include "game/coop/sync/multi_player_sync.h"
#include "game/ingame/view/camera_view_controller.h"

namespace orvale {

/// A HUD image that looks otherwise to the player who watches in thermography.
struct ThermoIconSwapData {
    Ref<Image> targetImage;
    Asset<Sprite> thermographySprite;

    ORVALE_RECORD(ThermoIconSwapData, targetImage, thermographySprite)
};

/// The co-op HUD: the shift's own HUD, which sits on the same object, and what it shows of the partner. It hears the
/// partner through the player sync, and lets the player call the partner to the camera they watch.
class MultiUIController final : public SingletonComponent<MultiUIController>, public ICoopScreen {
public:
    static constexpr const char* HelpButton = "HelpButton";
    static constexpr float HelpSeconds = 5.0f;

    /// The shift's HUD, with its display mode assigned, and its tables must have been set up.
    Task<> InitializeAsync(float deltaTime);

    /// Without a player sync the partner is never heard.
    void Setup(Ref<MultiPlayerSync> playerSync, Ref<CameraViewController> cameraViewController);
    Task<> UpdateAsync(float deltaTime);

    void OnPeerLocationChanged(int locationIndex);
    void OnSelfLocationChanged(int locationIndex);

    /// Shown only while `isVisible` says that the partner watches our camera, and no popup is open.
    void OnPeerCursorPositionReceived(Vector2 normalizedPosition, bool isVisible);
    void OnHelpRequestReceived(int locationIndex);
    void OnPeerReportStateReceived(const MultiReportStatePacket& state);

    void ActivateReportMask(int locationIndex, float duration) override;
    void ShowPeerReportingNotice(int /*locationIndex*/) {}

    /// Clears every mark of the partner.
    void OnPeerDisconnectedUI();

    void OnHelpButton();
    void OnHelpButtonKeyEvent();
    Task<> SendHelpAsync();
    Task<> AutoDismissPeerHelpAsync();
    void ApplyThermoButtonAppearance();

    bool IsHelp() const { return _isHelp; }
    bool IsPeerRequestingHelp() const { return _isPeerRequestingHelp; }
    int PeerHelpLocationIndex() const { return _peerHelpLocationIndex; }
    int PeerLocationIndex() const { return _peerLocationIndex; }

    const Ref<CooperativeReportGaugeController>& CoopReportGauge() const { return _coopReportGaugeController; }
    const Ref<MultiLockOverlayController>& MultiLockOverlay() const { return _multiLockOverlayController; }

    void SetLockOverlayShown(bool isShown) override;
    void SetJointGaugeEnabled(bool isEnabled) override;
    void ShowJointGauge(Vector2 anchor, int locationIndex) override;
    void UpdateJointGauge(float hostGauge, float guestGauge, float maxPerPlayer) override;
    void ResetJointGauge() override;

private:
    bool IsDontDestroy() const override { return false; }
    void OnDestroy() override;

    void SetHelpShown(bool isShown);

    Ref<ButtonEx> _helpButton;
    Ref<SceneObject> _helpOnImageObject;
    std::vector<Key> _helpButtonKeys;
    std::vector<ThermoIconSwapData> _thermoIconSwaps;
    Ref<PartnerLocationController> _partnerLocationController;
    Ref<PeerCursorController> _peerCursorController;
    Ref<PeerReportController> _peerReportController;
    Ref<PeerReportMaskController> _peerReportMaskController;
    Ref<ButtonEx> _prevCameraButton, _nextCameraButton;
    Ref<CooperativeReportGaugeController> _coopReportGaugeController;
    Ref<MultiLockOverlayController> _multiLockOverlayController;
    Ref<RectTransform> _helpButtonRectTransform;

    Ref<MultiPlayerSync> _playerSync;
    Ref<CameraViewController> _cameraViewController;
    bool _isHelp = false;
    CtsHelper _helpCtsHelper, _peerHelpCtsHelper;
    bool _isPeerRequestingHelp = false;
    int _peerHelpLocationIndex = -1;
    int _peerLocationIndex = -1;

    ORVALE_FIELDS(MultiUIController, SingletonComponent<MultiUIController>, _helpButton, _helpOnImageObject,
                  _helpButtonKeys, _thermoIconSwaps, _partnerLocationController, _peerCursorController,
                  _peerReportController, _peerReportMaskController, _prevCameraButton, _nextCameraButton,
                  _coopReportGaugeController, _multiLockOverlayController, _helpButtonRectTransform)
};

}  // namespace orvale
