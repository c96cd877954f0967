#pragma once

#include <set>
#include <vector>

#include "framework/p2p/connection/p2p_connection_policy.h"
#include "framework/p2p/connection/p2p_connection_tracker.h"
#include "framework/p2p/connection/p2p_event_dispatcher.h"
#include "framework/p2p/connection/p2p_session.h"

namespace orvale {

/// Opens, watches, retries and closes the connections to peers, keeping the session's list and the tracker in step.
class P2PConnectionHandler {
public:
    P2PConnectionHandler(P2PSession& session, const P2PConnectionPolicy& policy, P2PConnectionTracker& tracker,
                         P2PEventDispatcher& events)
        : _session(session), _policy(policy), _tracker(tracker), _events(events) {}

    /// Sends one handshake.
    void InitiateConnection(const ProductUserId& peer);
    void AcceptConnection(const ProductUserId& peer) { AcceptConnectionInternal(peer, true); }
    void AcceptConnectionWithoutEvent(const ProductUserId& peer) { AcceptConnectionInternal(peer, false); }

    /// Something has come from the peer. Raises `OnPeerConnected` unless it counted as connected already.
    void MarkPeerConnected(const ProductUserId& peer);

    /// The peer stays tracked, so that the time-out checks try it again.
    void MarkPeerDisconnected(const ProductUserId& peer, bool raiseEvent);

    void CloseConnection(ProductUserId peer, bool raiseEvent);
    void CloseAllConnections(bool raiseEvents);

    /// Also catches the connections that never reached the session's list.
    void CloseAllConnectionsOnSocket();

    /// Every frame: repeats the handshake to peers that have not answered.
    void TickPendingHandshakes();

    /// Once a second, in this order.
    void DisconnectTimedOutPeers();
    void HandleConnectionTimeouts();

    void RetryConnection(const ProductUserId& peer);

private:
    void AcceptConnectionInternal(const ProductUserId& peer, bool raiseEvent);
    void NotePeerOpened(const ProductUserId& peer);
    void GiveUp(const ProductUserId& peer, const std::string& error);

    P2PSession& _session;
    const P2PConnectionPolicy& _policy;
    P2PConnectionTracker& _tracker;
    P2PEventDispatcher& _events;
    std::set<ProductUserId> _openedPeers;
};

}  // namespace orvale
