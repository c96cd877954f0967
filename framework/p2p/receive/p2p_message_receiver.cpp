/*
 * Checks a datagram, records its sender as alive and connected, then unpacks it and dispatches its
 * packets in order, each stamped with the channel it came on.
 */
#include "framework/p2p/receive/p2p_message_receiver.h"

#include "engine/base/enum_names.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"P2PMessageReceiver"};
}

void P2PMessageReceiver::OnPacketReceived(const ProductUserId& sender, P2PConstants::Channel channel, ByteView data) {
    if (!sender.IsValid()) return Logger.Warning("Received packet from null sender");
    // Must stay a named local: it has to last to the end of the function to cover the warnings
    // below, including those from handlers.
    const auto watched = _warnings.Watch(sender);
    if (data.empty()) return Logger.Warning("Received null or empty packet from {}", sender);

    _tracker.UpdateLastReceived(sender);
    _connections.MarkPeerConnected(sender);
    if (data.size() == P2PConstants::Handshake.size()) return;

    const auto packets = _datagrams.Unpack(data);
    if (packets.empty())
        Logger.Warning("Failed to deserialize packet(s) from {} on channel {}", sender, EnumName(channel));
    for (const auto& packet : packets) {
        packet->Channel = channel;
        _dispatcher.Dispatch(sender, *packet);
    }
}

}  // namespace orvale
