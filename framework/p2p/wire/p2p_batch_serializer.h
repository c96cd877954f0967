#pragma once

#include <optional>

#include "framework/p2p/wire/p2p_constants.h"

/// Puts ready frames into one datagram.
namespace orvale::P2PBatchSerializer {

/// Nothing, with a warning, when there is no frame or they do not fit. Empty frames are left out.
std::optional<Bytes> CreateBatch(std::span<const ByteView> frames);

constexpr bool ShouldBatch(size_t packetCount, bool forceBatch) {
    return packetCount > 1 || forceBatch;
}

/// How many of the leading frames fit into one batch.
size_t CalculateBatchCapacity(std::span<const ByteView> frames,
                              size_t maxBatchSize = P2PConstants::Batching::MaxBatchSize);

}  // namespace orvale::P2PBatchSerializer
