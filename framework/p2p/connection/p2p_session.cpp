/*
 * Holds the local user id, the socket name and the peer list, and addresses each send with the
 * current socket name. Initialize has to come before Send, which goes through the pointer it
 * stores.
 */
#include "framework/p2p/connection/p2p_session.h"

#include <algorithm>

#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"P2PSession"};
}

void P2PSession::Initialize(online::Peers& sockets, ProductUserId localUserId, std::string socketId) {
    _sockets = &sockets;
    _localUserId = std::move(localUserId);
    _socketId = std::move(socketId);
    Logger.Info("Session initialized. LocalUserId: {}, SocketId: {}", _localUserId, _socketId);
}

// _sockets is kept, so Sockets() stays usable after a reset; the emptied user id is what makes
// IsSessionActive false.
void P2PSession::Reset() {
    _peers.clear();
    _localUserId = {};
    _socketId = P2PConstants::DefaultSocketId;
    Logger.Info("Session reset");
}

online::Result P2PSession::Send(const ProductUserId& peer, ByteView data, const P2PSendOptions& options) const {
    return _sockets->Send(SocketOf(peer), static_cast<uint8_t>(options.Channel), data, options.Reliability);
}

bool P2PSession::IsConnectedToPeer(const ProductUserId& peer) const {
    return std::ranges::find(_peers, peer) != _peers.end();
}

void P2PSession::AddPeer(const ProductUserId& peer) {
    if (!peer.IsValid()) return Logger.Warning("Attempted to add null peer");
    if (IsConnectedToPeer(peer)) return Logger.Warning("Peer already connected: {}", peer);
    _peers.push_back(peer);
    Logger.Info("Peer added: {}. Total peers: {}", peer, _peers.size());
}

void P2PSession::RemovePeer(const ProductUserId& peer) {
    // Removing a peer that is not listed does nothing and logs nothing.
    if (std::erase(_peers, peer)) Logger.Info("Peer removed: {}. Total peers: {}", peer, _peers.size());
}

void P2PSession::ClearPeers() {
    // Logged before the clear, while the size still tells how many are dropped.
    Logger.Info("All peers cleared. Removed: {}", _peers.size());
    _peers.clear();
}

}  // namespace orvale
