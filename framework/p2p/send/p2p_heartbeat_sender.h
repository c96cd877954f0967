#pragma once

#include "framework/p2p/connection/p2p_connection_policy.h"
#include "framework/p2p/send/p2p_batch_sender.h"
#include "framework/p2p/send/p2p_message_sender.h"

namespace orvale {

/// Tells the peers that we are still here, when nothing else has for a whole interval.
class P2PHeartbeatSender {
public:
    P2PHeartbeatSender(P2PMessageSender& direct, const P2PBatchSender& batched, const P2PSession& session,
                       const P2PConnectionPolicy& policy)
        : _direct(direct), _batched(batched), _session(session), _policy(policy) {}

    void Tick();

private:
    P2PMessageSender& _direct;
    const P2PBatchSender& _batched;
    const P2PSession& _session;
    const P2PConnectionPolicy& _policy;
};

}  // namespace orvale
