// Reads anything at all as a datagram from the partner, with every co-op packet registered.
// Whatever is read must write itself out in a form that reads back the same.
#include <cstdlib>

#include "engine/base/log.h"
#include "framework/p2p/wire/p2p_batch_deserializer.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/packets/player_packets.h"
#include "game/coop/packets/shift_packets.h"

namespace {

using namespace orvale;

// Holds the packet classes as a parameter pack, so that registration and the direct reads below
// cover the same list.
template <class... Packet>
struct Reader {
    Reader() {
        Log::Redirect([](Log::Severity, std::string_view) {});
        (frames.RegisterPacketType<Packet>(Packet::TypeId), ...);
    }

    // Uses the same bytes twice: as a batch of framed packets, then as the bare payload of each
    // class in turn. The second way reaches the payload readers even when the bytes form no valid
    // frame.
    void Read(ByteView bytes) const {
        for (const auto& packet : P2PBatchDeserializer(frames).Unpack(bytes)) packet->Serialize();
        (ReadPayload<Packet>(bytes), ...);
    }

    template <class P>
    static void ReadPayload(ByteView payload) {
        P first, second;
        first.Deserialize(payload);
        second.Deserialize(first.Serialize());
        // Compares the two written forms and not the input, which may hold bytes that the packet
        // ignores. The second packet has read just what the first one wrote.
        if (first.Serialize() != second.Serialize()) std::abort();
    }

    P2PPacketDeserializer frames;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the packets are registered and the log is silenced once, on the first input.
    static const Reader<
        P2PHeartbeatPacket, MultiAnomalySelectPacket, MultiReportResultPacket, MultiCoopChargeStatePacket,
        MultiCoopReportCompletePacket, MultiReportRequestPacket, MultiMultiLockAppliedPacket, MultiPlayerLocationPacket,
        MultiHelpRequestPacket, MultiCursorPositionPacket, MultiReportStatePacket, MultiGameEndPacket,
        MultiGameStateRequestPacket, MultiGameStateResponsePacket, MultiHostRetirePacket, MultiPausePacket,
        MultiReportedListSharePacket, MultiHostSnapshotPacket, MultiAnomalyViewStartPacket, MultiCoopChargeEdgePacket>
        reader;
    reader.Read({data, size});
    return 0;
}
