#pragma once

#include "engine/online/peers.h"
#include "framework/p2p/wire/p2p_constants.h"

namespace orvale {

/// How one datagram is to travel.
struct P2PSendOptions {
    P2PConstants::Channel Channel = P2PConstants::Channel::StateSync;
    online::PacketReliability Reliability = online::PacketReliability::UnreliableUnordered;

    /// Whether it may wait for the connection to open. The relay holds every early datagram, so all may.
    bool AllowDelayedDelivery = false;
};

namespace P2PConstants::ChannelSettings {

/// Throws `std::invalid_argument` for a number that is no channel.
P2PSendOptions GetDefaultOptions(Channel channel);

}  // namespace P2PConstants::ChannelSettings

}  // namespace orvale
