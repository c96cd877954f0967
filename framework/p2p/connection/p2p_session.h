#pragma once

#include <string>
#include <vector>

#include "engine/online/peers.h"
#include "framework/p2p/wire/p2p_send_options.h"

namespace orvale {

using online::ProductUserId;

/// Who we are, which socket we speak on, and the peers that broadcasts go to. A peer is listed from the moment a
/// handshake leaves for it, so some may not have answered yet; the tracker knows which have.
class P2PSession {
public:
    void Initialize(online::Peers& sockets, ProductUserId localUserId,
                    std::string socketId = std::string(P2PConstants::DefaultSocketId));
    void Reset();

    /// The online layer's peer sockets; null until the session has first started.
    online::Peers* Sockets() const { return _sockets; }
    const ProductUserId& LocalUserId() const { return _localUserId; }
    const std::string& SocketId() const { return _socketId; }
    bool IsSessionActive() const { return _localUserId.IsValid() && !_socketId.empty(); }

    online::PeerSocket SocketOf(const ProductUserId& peer) const { return {peer, _socketId}; }

    /// Every datagram leaves through here. The session must have started.
    online::Result Send(const ProductUserId& peer, ByteView data, const P2PSendOptions& options) const;

    const std::vector<ProductUserId>& ConnectedPeers() const { return _peers; }
    std::vector<ProductUserId> GetAllPeerIds() const { return _peers; }
    int PeerCount() const { return static_cast<int>(_peers.size()); }
    bool IsConnectedToPeer(const ProductUserId& peer) const;

    /// A peer that is listed already is warned about and stays listed once; `ListPeer` adds it quietly.
    void AddPeer(const ProductUserId& peer);
    void ListPeer(const ProductUserId& peer) {
        if (!IsConnectedToPeer(peer)) AddPeer(peer);
    }
    void RemovePeer(const ProductUserId& peer);
    void ClearPeers();

private:
    online::Peers* _sockets = nullptr;
    ProductUserId _localUserId;
    std::string _socketId{P2PConstants::DefaultSocketId};
    std::vector<ProductUserId> _peers;
};

}  // namespace orvale
