#pragma once

#include "framework/p2p/receive/p2p_message_receiver.h"

namespace orvale {

/// Empties the channels, most urgent first, with a limit on each so that a flood cannot hold a frame for ever.
/// The online layer has already refused empty and oversized datagrams.
class P2PReceiveLoop {
public:
    P2PReceiveLoop(const P2PSession& session, P2PMessageReceiver& receiver) : _session(session), _receiver(receiver) {}

    void Initialize();
    void Cleanup();

    /// Hands what is waiting to the receiver, between `Initialize` and `Cleanup`.
    void Tick();

    /// Throws away what is waiting, and gives how many datagrams that was.
    int DrainAll();

private:
    void ForEachWaiting(auto&& take);

    const P2PSession& _session;
    P2PMessageReceiver& _receiver;
    bool _isInitialized = false;
};

}  // namespace orvale
