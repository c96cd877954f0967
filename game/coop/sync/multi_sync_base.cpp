/*
 * Gives the synchronising objects their role check, their disposal and the gate for packets both
 * ways: an outgoing one needs a live object and P2P, an incoming one a sender found in the lobby.
 */
#include "game/coop/sync/multi_sync_base.h"

#include "framework/online/lobby/eos_lobby_manager.h"

namespace orvale {

bool MultiSyncBase::IsHost() {
    const auto lobby = EOSLobbyManager::Instance();
    return lobby && lobby->IsOwner();
}

void MultiSyncBase::Dispose() {
    if (IsDestroyed()) return;
    // Marked before OnDispose runs, so that nothing an override does there can still broadcast.
    MarkDestroyed();
    OnDispose();
    _log.Info("破棄完了");
}

bool MultiSyncBase::Broadcast(const P2PPacket& packet) const {
    return !IsDestroyed() && IsP2PAvailable() && EOSP2PManager::Instance()->BroadcastPacket(packet);
}

bool MultiSyncBase::IsAccepted(Sender allowed, const ProductUserId& sender, const P2PPacket& packet) const {
    const auto lobby = EOSLobbyManager::Instance();
    const auto member = lobby ? lobby->FindMember(sender) : std::nullopt;
    if (member && (allowed == Sender::AnyMember || member->IsOwner)) return true;
    _log.Warning("送信元が不正なパケットを破棄: PacketType={}, from={}", packet.PacketType(), sender);
    return false;
}

}  // namespace orvale
