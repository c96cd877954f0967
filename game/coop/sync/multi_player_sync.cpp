/*
 * Keeps two players aware of each other's camera, pointer, help requests and report progress.
 * Setup stores the camera view before it sends the first location; from then on Update polls that
 * view, sends the location when it changes and the cursor on each call. Every packet received
 * raises one shared tick, and the partner's fractions and world positions are held within bounds
 * before they reach the events.
 */
#include "game/coop/sync/multi_player_sync.h"

#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "game/coop/sync/peer_numbers.h"

namespace orvale {

Vector2 MultiPlayerSync::LocalCursorNormalized() {
    return Input::Instance().PointerPosition() / Screen::Size();
}

void MultiPlayerSync::Setup(Ref<ICameraView> cameraViewController) {
    _cameraViewController = std::move(cameraViewController);
    RegisterPacket(Sender::AnyMember, &MultiPlayerSync::OnPlayerLocationReceived);
    RegisterPacket(Sender::AnyMember, &MultiPlayerSync::OnCursorPositionReceived);
    RegisterPacket(Sender::AnyMember, &MultiPlayerSync::OnHelpRequestPacketReceived);
    RegisterPacket(Sender::AnyMember, &MultiPlayerSync::OnReportStateReceived);
    SendLocation();
    _log.Info("セットアップ完了");
}

void MultiPlayerSync::Update() {
    if (IsDestroyed() || !_cameraViewController) return;
    // A switch from camera 2 to 3 gives one location packet and one event, then nothing until the
    // index moves again. SendLocation stores the new index, so the event carries the camera now
    // watched.
    if (_cameraViewController->LocationIndex() != _lastSentLocationIndex) {
        SendLocation();
        OnSelfLocationChanged.Raise(_lastSentLocationIndex);
    }
    SendCursorPosition();
}

void MultiPlayerSync::SendLocation() {
    MultiPlayerLocationPacket packet;
    // The index is remembered whether or not the broadcast succeeds, so Update doesn't repeat a
    // failed one.
    packet.LocationIndex = _lastSentLocationIndex = _cameraViewController->LocationIndex();
    Broadcast(packet);
}

void MultiPlayerSync::SendCursorPosition() {
    const Vector2 cursor = LocalCursorNormalized();
    MultiCursorPositionPacket packet;
    packet.NormalizedX = cursor.x;
    packet.NormalizedY = cursor.y;
    packet.IsVisible = true;
    Broadcast(packet);
}

void MultiPlayerSync::SendHelpRequest(int locationIndex) {
    MultiHelpRequestPacket packet;
    packet.LocationIndex = locationIndex;
    Broadcast(packet);
    _log.Info("ヘルプ要求を送信: LocationIndex={}", locationIndex);
}

void MultiPlayerSync::SendReportState(uint8_t state, float progress, Vector2 worldPosition, int locationIndex) {
    MultiReportStatePacket packet;
    packet.State = state;
    packet.Progress = progress;
    packet.WorldX = worldPosition.x;
    packet.WorldY = worldPosition.y;
    packet.LocationIndex = locationIndex;
    Broadcast(packet);
}

void MultiPlayerSync::SetPeerLocation(int locationIndex) {
    _peerLocationIndex = locationIndex;
    OnPeerLocationChanged.Raise(locationIndex);
}

void MultiPlayerSync::OnPlayerLocationReceived(const ProductUserId&, const MultiPlayerLocationPacket& packet) {
    ++_peerReceiveTick;
    SetPeerLocation(packet.LocationIndex);
}

void MultiPlayerSync::OnCursorPositionReceived(const ProductUserId&, const MultiCursorPositionPacket& packet) {
    ++_peerReceiveTick;
    _peerCursor = {PeerFraction(packet.NormalizedX), PeerFraction(packet.NormalizedY)};
    // A fraction of the screen points at the same thing only when both watch one camera. Otherwise
    // the position is still passed on, with the flag false.
    const bool isOnOurCamera = _cameraViewController && _cameraViewController->LocationIndex() == _peerLocationIndex;
    OnPeerCursorPositionReceived.Raise(_peerCursor, isOnOurCamera && packet.IsVisible);
}

void MultiPlayerSync::OnHelpRequestPacketReceived(const ProductUserId&, const MultiHelpRequestPacket& packet) {
    ++_peerReceiveTick;
    _log.Info("ヘルプ要求を受信: LocationIndex={}", packet.LocationIndex);
    OnHelpRequestReceived.Raise(packet.LocationIndex);
}

void MultiPlayerSync::OnReportStateReceived(const ProductUserId&, const MultiReportStatePacket& packet) {
    constexpr float WorldReach = 10'000;
    ++_peerReceiveTick;
    // Bounds are applied to a copy, as the packet is const. A WorldX of 25'000 becomes 10'000 and
    // NaN becomes -10'000, while a NaN progress becomes 0; State and LocationIndex pass unchanged.
    MultiReportStatePacket sound = packet;
    sound.Progress = PeerFraction(packet.Progress);
    sound.WorldX = PeerNumber(packet.WorldX, -WorldReach, WorldReach);
    sound.WorldY = PeerNumber(packet.WorldY, -WorldReach, WorldReach);
    OnPeerReportStateReceived.Raise(sound);
}

}  // namespace orvale
