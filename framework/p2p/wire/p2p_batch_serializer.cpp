/*
 * Joins serialized frames behind one batch header, or returns nothing when the limits on number or
 * size are broken. CreateBatch gathers the body first, because the length and count that precede
 * it are known only once empty frames are left out. CalculateBatchCapacity applies the same limits
 * without building anything.
 */
#include "framework/p2p/wire/p2p_batch_serializer.h"

#include "framework/online/online_log.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"

namespace orvale::P2PBatchSerializer {
namespace {

using namespace P2PConstants::Batching;

constexpr OnlineLog Logger{"P2PBatchSerializer"};

template <class... Args>
std::nullopt_t Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    Logger.Warning(reason, std::forward<Args>(args)...);
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> CreateBatch(std::span<const ByteView> frames) {
    if (frames.empty()) return Refuse("Cannot create batch from empty entries");
    // Empty frames count here too. The limit of 255 is also the largest value of the one-byte
    // count, which therefore cannot wrap.
    if (frames.size() > MaxPacketsPerBatch)
        return Refuse("Too many packets: {} (max: {})", frames.size(), MaxPacketsPerBatch);

    Bytes body;
    uint8_t count = 0;
    for (const ByteView frame : frames) {
        if (frame.empty()) {
            Logger.Warning("Entry has no serialized data. Type: ");
            continue;
        }
        body.insert(body.end(), frame.begin(), frame.end());
        ++count;
    }
    if (count == 0) return Refuse("No packets were serialized");
    if (BatchHeaderSize + body.size() > MaxBatchSize) {
        return Refuse("Batch too large: {} bytes (max: {})", BatchHeaderSize + body.size(), MaxBatchSize);
    }

    // The length includes the count byte. Frames of 5 and 7 bytes give 1 + 12 = 13, and the whole
    // batch is 3 + 13 = 16 bytes.
    Bytes batch = P2PPacketSerializer::Header(BatchMarker, sizeof count + body.size());
    batch.push_back(count);
    batch.insert(batch.end(), body.begin(), body.end());
    return batch;
}

size_t CalculateBatchCapacity(std::span<const ByteView> frames, size_t maxBatchSize) {
    size_t count = 0, size = BatchHeaderSize;
    for (const ByteView frame : frames) {
        if (frame.empty()) continue;
        size += frame.size();
        // Sizes of 500, 600 and 100 bring the total to 504, 1104 and 1204, so two fit into 1170.
        // The result counts non-empty frames, so it is not an index into `frames` when empty ones
        // stand among them.
        if (size > maxBatchSize || count == MaxPacketsPerBatch) break;
        ++count;
    }
    return count;
}

}  // namespace orvale::P2PBatchSerializer
