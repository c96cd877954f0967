/*
 * Serializes a packet and hands it straight to the session, for one target or for several in turn.
 * Both broadcasts end in SendPacket, so each target gets its own checks, its own serialization and
 * its own failure report. A success updates the time that the heartbeat sender reads; a failure
 * goes through the peer's warning filter to HandleSendFailure.
 */
#include "framework/p2p/send/p2p_message_sender.h"

#include "engine/base/enum_names.h"
#include "engine/time/time.h"
#include "framework/online/online_log.h"
#include "framework/p2p/connection/p2p_connection_policy.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"

namespace orvale {
namespace {

constexpr OnlineLog Logger{"P2PMessageSender"};

bool Refuse(std::string_view reason) {
    // The reason is passed as an argument, so braces in it are not read as placeholders.
    Logger.Warning("{}", reason);
    return false;
}

}  // namespace

bool P2PMessageSender::SendPacket(const ProductUserId& target, const P2PPacket& packet, const P2PSendOptions& options) {
    if (!_session.Sockets()) return Refuse("P2PInterface not initialized");
    if (!target.IsValid()) return Refuse("Cannot send to null target");
    const auto frame = P2PPacketSerializer::Serialize(packet);
    if (!frame) return Refuse(fmt::format("Failed to serialize packet. Type: {}", packet.PacketType()));

    if (const auto result = _session.Send(target, *frame, options); result != online::Result::Success) {
        // Opened before HandleSendFailure so that all its warnings count towards the peer's share.
        // A Retry failure logs two, so five of them use up the ten of one second. The refusals
        // above come earlier and are not counted.
        const auto watched = _warnings.Watch(target);
        HandleSendFailure(target, result);
        return false;
    }
    _lastSendTime = Time::RealSinceStart();
    return true;
}

bool P2PMessageSender::BroadcastPacket(const P2PPacket& packet, const P2PSendOptions& options) {
    if (_session.PeerCount() == 0) return Refuse("No peers to broadcast to");
    return BroadcastPacket(_session.GetAllPeerIds(), packet, options);
}

bool P2PMessageSender::BroadcastPacket(std::span<const ProductUserId> targets, const P2PPacket& packet,
                                       const P2PSendOptions& options) {
    if (targets.empty()) return Refuse("No targets to broadcast to");
    bool isAnySent = false;
    // `|=` evaluates the send for each target. A short-circuiting `||` would stop sending after
    // the first success.
    for (const ProductUserId& target : targets) isAnySent |= SendPacket(target, packet, options);
    return isAnySent;
}

void P2PMessageSender::HandleSendFailure(const ProductUserId& target, online::Result result) const {
    const std::string reason = EnumName(result);
    Logger.Warning("Failed to send packet to {}: {}", target, reason);
    // The action chooses what is logged, and Disconnect also raises an error event. No case sends
    // the packet again or touches the session.
    switch (P2PConnectionPolicy::GetActionForFailure(result)) {
        using enum P2PConnectionPolicy::FailureAction;
        case Retry: return Logger.Warning("Send failed to {} ({}). Retrying...", target, reason);
        case Ignore: return Logger.Info("Send failed to {} ({}). Ignoring...", target, reason);
        case Disconnect:
            Logger.Warning("Send failed to {} ({}). Disconnecting...", target, reason);
            return _events.RaiseError(fmt::format("Send failed to {}: {}", target, reason));
    }
}

}  // namespace orvale
