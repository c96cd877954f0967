/*
 * Carries the opening and closing of a pause menu between lobby members as one packet with a flag,
 * which the receiver turns back into one of two events.
 */
#include "game/coop/sync/multi_pause_sync.h"

namespace orvale {

void MultiPauseSync::Setup() {
    RegisterPacket(Sender::AnyMember, &MultiPauseSync::OnPauseReceived);
    _log.Info("セットアップ完了");
}

void MultiPauseSync::Send(bool isOpen) {
    MultiPausePacket packet;
    packet.IsOpen = isOpen;
    Broadcast(packet);
    _log.Info("{}", isOpen ? "ポーズ開始を送信" : "ポーズ終了を送信");
}

void MultiPauseSync::OnPauseReceived(const ProductUserId&, const MultiPausePacket& packet) {
    (packet.IsOpen ? OnRemotePauseOpen : OnRemotePauseClose).Raise();
}

}  // namespace orvale
