/*
 * Pulls waiting datagrams off the session's sockets, channel by channel, and either hands them to
 * the receiver or counts and discards them. Tick and DrainAll share ForEachWaiting and differ in
 * the callback they pass. Tick alone depends on the initialized flag, so DrainAll can also run
 * before Initialize or after Cleanup.
 */
#include "framework/p2p/receive/p2p_receive_loop.h"

#include "engine/base/enum_names.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using P2PConstants::Channel;

constexpr OnlineLog Logger{"P2PReceiveLoop"};

}  // namespace

void P2PReceiveLoop::Initialize() {
    _isInitialized = true;
    Logger.Info("Receive loop initialized. Monitoring {} channels", Enumerators<Channel>().size());
}

void P2PReceiveLoop::Cleanup() {
    _isInitialized = false;
    Logger.Info("Receive loop cleaned up");
}

void P2PReceiveLoop::ForEachWaiting(auto&& take) {
    if (!_session.Sockets()) return;
    for (const auto& [channel, name] : Enumerators<Channel>()) {
        // The limit holds per channel and call, so four channels give at most 4 * 4096 = 16384
        // datagrams. It binds DrainAll too, which can leave some behind. A datagram lives for one
        // turn of this loop, so `take` must not keep a reference to it.
        for (int taken = 0; taken < P2PConstants::MaxReceiveIterationsPerChannel; ++taken) {
            const auto datagram = _session.Sockets()->Receive(static_cast<uint8_t>(channel));
            if (!datagram) break;
            take(channel, *datagram);
        }
    }
}

void P2PReceiveLoop::Tick() {
    if (!_isInitialized) return;
    ForEachWaiting([this](Channel channel, const online::Datagram& datagram) {
        _receiver.OnPacketReceived(datagram.from.peer, channel, datagram.data);
    });
    _receiver.FlushWarnings();
}

int P2PReceiveLoop::DrainAll() {
    int drained = 0;
    ForEachWaiting([&](Channel, const online::Datagram&) { ++drained; });
    if (drained > 0) Logger.Info("Drained {} stale packet(s) from the receive queue", drained);
    return drained;
}

}  // namespace orvale
