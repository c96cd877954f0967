#pragma once

#include <span>

#include "framework/p2p/connection/p2p_event_dispatcher.h"
#include "framework/p2p/receive/peer_warnings.h"
#include "framework/p2p/wire/p2p_packet.h"

namespace orvale {

/// Sends packets one by one, past the queue. A failure is reported and never tried again; it closes no connection.
/// The warnings of failures go through `warnings`, which the batches share, so that a lost peer cannot fill the log.
class P2PMessageSender {
public:
    P2PMessageSender(const P2PSession& session, const P2PEventDispatcher& events, PeerWarnings& warnings)
        : _session(session), _events(events), _warnings(warnings) {}

    bool SendPacket(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options);

    /// True when at least one send succeeded.
    bool BroadcastPacket(const P2PPacket& packet, const P2PSendOptions& options);
    bool BroadcastPacket(std::span<const ProductUserId> targets, const P2PPacket& packet,
                         const P2PSendOptions& options);

    float LastSendTime() const { return _lastSendTime; }

private:
    void HandleSendFailure(const ProductUserId& target, online::Result result) const;

    const P2PSession& _session;
    const P2PEventDispatcher& _events;
    PeerWarnings& _warnings;
    float _lastSendTime = 0;
};

}  // namespace orvale
