/*
 * Broadcasts a heartbeat once the later of the two senders' last successful sends is a full
 * interval old; a heartbeat that gets through restarts that wait.
 */
#include "framework/p2p/send/p2p_heartbeat_sender.h"

#include <algorithm>

#include "engine/time/time.h"

namespace orvale {

void P2PHeartbeatSender::Tick() {
    const float idle = Time::RealSinceStart() - std::max(_direct.LastSendTime(), _batched.LastSendTime());
    // Without the peer check, BroadcastPacket would log a refusal on each idle tick.
    if (_session.PeerCount() == 0 || idle < _policy.HeartbeatInterval) return;
    const P2PHeartbeatPacket heartbeat;
    _direct.BroadcastPacket(heartbeat, P2PConstants::ChannelSettings::GetDefaultOptions(heartbeat.Channel));
}

}  // namespace orvale
