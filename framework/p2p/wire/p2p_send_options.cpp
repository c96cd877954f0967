/*
 * Gives each channel its fixed delivery settings, of which only state sync is unreliable.
 */
#include "framework/p2p/wire/p2p_send_options.h"

#include <stdexcept>

#include <fmt/format.h>

namespace orvale {

P2PSendOptions P2PConstants::ChannelSettings::GetDefaultOptions(Channel channel) {
    using enum online::PacketReliability;
    switch (channel) {
        case Channel::System: return {channel, ReliableOrdered, false};
        case Channel::Gameplay: return {channel, ReliableUnordered, true};
        case Channel::StateSync: return {channel, UnreliableUnordered, false};
        case Channel::Chat: return {channel, ReliableOrdered, true};
    }
    // Reached only by a number cast to Channel that matches no case, as each case returns.
    throw std::invalid_argument(fmt::format("Unknown channel: {}", static_cast<int>(channel)));
}

}  // namespace orvale
