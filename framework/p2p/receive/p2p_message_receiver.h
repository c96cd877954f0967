#pragma once

#include "framework/p2p/connection/p2p_connection_handler.h"
#include "framework/p2p/receive/p2p_message_dispatcher.h"
#include "framework/p2p/receive/peer_warnings.h"
#include "framework/p2p/wire/p2p_batch_deserializer.h"

namespace orvale {

/// Takes one datagram as a sign of life from its sender, and dispatches the packets in it. Of the warnings that a
/// sender's datagrams cause, only a few a second are written, and then how many more there were.
class P2PMessageReceiver {
public:
    P2PMessageReceiver(const P2PPacketDeserializer& frames, const P2PMessageDispatcher& dispatcher,
                       P2PConnectionTracker& tracker, P2PConnectionHandler& connections)
        : _datagrams(frames), _dispatcher(dispatcher), _tracker(tracker), _connections(connections) {}

    void OnPacketReceived(const ProductUserId& sender, P2PConstants::Channel channel, ByteView data);
    /// Once a frame: writes how many warnings went unwritten in the seconds that are over.
    void FlushWarnings() { _warnings.Flush(); }

private:
    P2PBatchDeserializer _datagrams;
    const P2PMessageDispatcher& _dispatcher;
    P2PConnectionTracker& _tracker;
    P2PConnectionHandler& _connections;
    PeerWarnings _warnings{"packets from"};
};

}  // namespace orvale
