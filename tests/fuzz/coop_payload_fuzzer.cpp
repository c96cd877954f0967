// Reads anything at all as the payload of one co-op packet: the first byte picks the packet, the rest is its payload.
// Whatever the bytes, the packet reaches its handler. One too short to hold its first fields is refused with a
// warning headed by its class (those that the partner sends every frame are refused silently) and keeps every default;
// and whatever is read writes itself out in a form that reads back the same.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "framework/p2p/wire/p2p_batch_deserializer.h"
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/packets/player_packets.h"
#include "game/coop/packets/shift_packets.h"

namespace {

using namespace orvale;

/// A packet whose payload is shorter than `readsFrom` bytes keeps its defaults.
struct Refusal {
    size_t readsFrom = 0;
    bool warns = true;
};

template <class P>
constexpr Refusal RefusalOf() {
    using namespace MultiPacketTypes;
    switch (P::TypeId) {
        case AnomalySelect: return {8};
        case ReportResult: return {9};
        case CoopChargeState: return {17, false};
        case CoopReportComplete: return {8};
        case ReportRequest: return {8};
        case CursorPosition: return {9};
        case ReportState: return {17, false};
        case GameEnd: return {12};
        case GameStateResponse: return {12};
        case Pause: return {1};
        case HostSnapshot: return {18};
        case CoopChargeEdge: return {9};
        case GameStateRequest:
        case HostRetire: return {0};
        default: return {4};
    }
}

std::vector<std::string> warnings;

[[noreturn]] void Fail(const char* what, uint8_t type, size_t length) {
    fprintf(stderr, "packet %u, payload of %zu bytes: %s\n", type, length, what);
    std::abort();
}

template <class P>
void Check(const P2PPacketDeserializer& frames, ByteView payload) {
    const std::string header = " | " + TypeName<P>() + "]";
    const Refusal refusal = RefusalOf<P>();

    warnings.clear();
    Bytes frame{P::TypeId, static_cast<uint8_t>(payload.size()), static_cast<uint8_t>(payload.size() >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    const auto packets = P2PBatchDeserializer(frames).Unpack(frame);
    if (packets.size() != 1) Fail("not handed on", P::TypeId, payload.size());
    const auto* read = dynamic_cast<const P*>(packets.front().get());
    if (!read) Fail("handed on as another class", P::TypeId, payload.size());

    if (payload.size() < refusal.readsFrom) {
        const bool warned = !warnings.empty() && warnings.front().find(header) != std::string::npos;
        if (warned != refusal.warns || warnings.size() > 1)
            Fail("refused with the wrong warnings", P::TypeId, payload.size());
        if (read->Serialize() != P().Serialize()) Fail("refused yet not at its defaults", P::TypeId, payload.size());
    }

    P again;
    again.Deserialize(read->Serialize());
    if (again.Serialize() != read->Serialize()) Fail("does not read back as it was written", P::TypeId, payload.size());
}

template <class... Packet>
struct Reader {
    Reader() {
        Log::Redirect([](Log::Severity severity, std::string_view line) {
            if (severity != Log::Severity::Info) warnings.emplace_back(line);
        });
        (frames.RegisterPacketType<Packet>(Packet::TypeId), ...);
    }

    void Read(uint8_t choice, ByteView payload) const {
        size_t index = 0;
        ((index++ == choice % sizeof...(Packet) ? Check<Packet>(frames, payload) : void()), ...);
    }

    P2PPacketDeserializer frames;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Reader<
        MultiAnomalySelectPacket, MultiReportResultPacket, MultiCoopChargeStatePacket, MultiCoopReportCompletePacket,
        MultiReportRequestPacket, MultiMultiLockAppliedPacket, MultiPlayerLocationPacket, MultiHelpRequestPacket,
        MultiCursorPositionPacket, MultiReportStatePacket, MultiGameEndPacket, MultiGameStateRequestPacket,
        MultiGameStateResponsePacket, MultiHostRetirePacket, MultiPausePacket, MultiReportedListSharePacket,
        MultiHostSnapshotPacket, MultiAnomalyViewStartPacket, MultiCoopChargeEdgePacket>
        reader;
    if (size == 0 || size - 1 > UINT16_MAX) return -1;
    reader.Read(data[0], {data + 1, size - 1});
    return 0;
}
