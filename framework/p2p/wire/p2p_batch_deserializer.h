#pragma once

#include <memory>
#include <vector>

#include "framework/p2p/wire/p2p_packet_deserializer.h"

namespace orvale {

/// Reads a whole datagram, frame or batch. A damaged one gives fewer packets or none, with a warning.
class P2PBatchDeserializer {
public:
    using Packets = std::vector<std::unique_ptr<P2PPacket>>;

    explicit P2PBatchDeserializer(const P2PPacketDeserializer& frames) : _frames(frames) {}

    static bool IsBatchPacket(ByteView data) { return !data.empty() && data[0] == P2PConstants::Batching::BatchMarker; }

    Packets Unpack(ByteView data) const;
    Packets UnpackBatch(ByteView data) const;

private:
    const P2PPacketDeserializer& _frames;
};

}  // namespace orvale
