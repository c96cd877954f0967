#pragma once

#include "game/anomaly/context/camera_view.h"
#include "game/coop/packets/player_packets.h"
#include "game/coop/sync/multi_sync_base.h"

namespace orvale {

/// Tells the partner which camera we watch, where we point and how far a hold has come, and hears the same.
class MultiPlayerSync final : public MultiSyncBase {
public:
    MultiPlayerSync() : MultiSyncBase("MultiPlayerSync") {}

    /// The local pointer, in fractions of the screen.
    static Vector2 LocalCursorNormalized();

    void Setup(Ref<ICameraView> cameraViewController);

    /// Every frame of play.
    void Update();
    void SendCursorPosition();
    void SendHelpRequest(int locationIndex);
    void SendReportState(uint8_t state, float progress, Vector2 worldPosition, int locationIndex);

    /// Grows with every packet from a partner who is playing, so it stands still when the partner is lost.
    uint32_t PeerReceiveTick() const { return _peerReceiveTick; }
    int PeerLocationIndex() const { return _peerLocationIndex; }
    Vector2 PeerCursorNormalized() const { return _peerCursor; }

    void ResetPeerLocation() { _peerLocationIndex = -1; }
    void SetPeerLocationToDefault() { SetPeerLocation(1); }

    Event<int> OnPeerLocationChanged;
    Event<int> OnSelfLocationChanged;

    /// Visible only while both watch the same camera.
    Event<Vector2, bool> OnPeerCursorPositionReceived;
    Event<int> OnHelpRequestReceived;

    /// Its numbers are finite, and its progress is between 0 and 1.
    Event<const MultiReportStatePacket&> OnPeerReportStateReceived;

private:
    void SendLocation();
    void SetPeerLocation(int locationIndex);
    void OnPlayerLocationReceived(const ProductUserId& sender, const MultiPlayerLocationPacket& packet);
    void OnCursorPositionReceived(const ProductUserId& sender, const MultiCursorPositionPacket& packet);
    void OnHelpRequestPacketReceived(const ProductUserId& sender, const MultiHelpRequestPacket& packet);
    void OnReportStateReceived(const ProductUserId& sender, const MultiReportStatePacket& packet);

    Ref<ICameraView> _cameraViewController;
    int _lastSentLocationIndex = -1;
    uint32_t _peerReceiveTick = 0;
    int _peerLocationIndex = 1;
    Vector2 _peerCursor{0.5f};
};

}  // namespace orvale
