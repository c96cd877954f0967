/*
 * Pins the wire format of the co-op packets: exact bytes, payload sizes, defaults for missing
 * tails, and the warnings that unsound payloads leave in the log. Packets are filled or built by
 * hand, written out, and read back through the two helper templates. Payloads that are cut short
 * or carry false counts go through the same reading path. The expected bytes are what a peer must
 * receive, so changing a field's order or width breaks these tests on purpose.
 */
#include "game/coop/packets/anomaly_packets.h"
#include "game/coop/packets/coop_report_packets.h"
#include "game/coop/packets/player_packets.h"
#include "game/coop/packets/shift_packets.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using CoopPackets = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads into a default-constructed packet, so a field that the payload doesn't reach shows its
// default afterwards.
template <class Packet>
Packet Received(ByteView payload) {
    Packet packet;
    packet.Deserialize(payload);
    return packet;
}

/// Also proves that reading those bytes loses nothing.
template <class Packet>
std::string Hex(const Packet& packet) {
    const Bytes payload = packet.Serialize();
    // Compares bytes and not fields, so a packet needs no equality operator.
    EXPECT_EQ(Received<Packet>(payload).Serialize(), payload);
    return fmt::format("{:02x}", fmt::join(payload, ""));
}

// Assigns only the shared state part, so a derived packet's own fields, such as Seq, must be set
// separately. The list lengths differ on purpose, to show how the writer fits them to the two
// reported ids.
void Fill(MultiShiftState& state) {
    state = {.ElapsedRealMilliseconds = 1,
             .CanUsePowerCount = 2,
             .ActiveAnomalyIds = {3},
             .ReportedAnomalyIds = {4, 5},
             .ReportedAnomalyOccurrenceMs = {6},
             .ReportedAnomalyReportingMs = {7, 8, 9},
             .ReportedAnomalyReporterFlags = {1, 0}};
}

TEST_F(CoopPackets, TheListPacketsHaveTheirExactBytes) {
    const std::string reported =
                          "02000000"
                          "0400000005000000",
                      active =
                          "01000000"
                          "0300000000000000";
    // One entry is written for each of the two reported ids: the single occurrence time 6 is
    // padded with a 0, and the third reporting time, 9, is dropped.
    const std::string details =
        "0600000000000000"
        "0700000008000000"
        "0100";

    MultiGameStateResponsePacket response;
    Fill(response);
    EXPECT_EQ(Hex(response), "0200000001000000" + reported + active + details);

    MultiHostSnapshotPacket snapshot;
    Fill(snapshot);
    snapshot.Seq = 9;
    snapshot.IsHeartbeat = 1;
    // The same state in another order: here the elapsed time comes before the power count, and the
    // active list comes last instead of before the details.
    EXPECT_EQ(Hex(snapshot), "0900000001000000020000000001" + reported + details + active);

    MultiGameEndPacket end;
    end.Reason = 3;
    end.GameTime = 1;
    // The two unreported lists are written row by row: id 1 with location 5, then id 2 with
    // location 6, under one count of 2.
    end.UnreportedAnomalyIds = {1, 2};
    end.UnreportedLocationIndices = {5, 6};
    end.ReportedAnomalyIds = {7};
    end.ReportedSalaryBonusIds = {8};
    end.ReportedAnomalyReporterFlags = {1};
    EXPECT_EQ(Hex(end),
              "000300000000000000803f0001"
              "02000000010000000000000005000000020000000000000006000000"
              "0100000007000000000000000000000000000000080000000000000001");
}

TEST_F(CoopPackets, TheOthersHaveTheirSizes) {
    MultiReportResultPacket result;
    result.ReporterIdString = "ab";
    // The id is preceded by its length, 2, and the last four bytes are the default time of -1.
    EXPECT_EQ(Hex(result), "00000000000000000002000000616201ffffffff");

    const auto sizes = [](const auto&... packets) { return std::vector{packets.Serialize().size()...}; };
    EXPECT_THAT(sizes(MultiAnomalySelectPacket(), MultiCoopChargeStatePacket(), MultiCoopReportCompletePacket(),
                      MultiReportRequestPacket(), MultiCursorPositionPacket(), MultiReportStatePacket(),
                      MultiCoopChargeEdgePacket(), MultiPausePacket(), MultiHostRetirePacket()),
                ElementsAre(10, 17, 12, 8, 9, 17, 9, 1, 0));
}

TEST_F(CoopPackets, AbsentTailsKeepTheirDefaultsWithoutComplaint) {
    // Twelve bytes end just before the thirteenth, the last 01 of the end packet's opening bytes
    // above.
    EXPECT_TRUE(Received<MultiGameEndPacket>(Bytes(12)).IsFinalSnapshot);
    // Fourteen zero bytes are a whole result with an empty reporter id, short only of the last
    // four-byte time.
    EXPECT_EQ(Received<MultiReportResultPacket>(Bytes(14)).MillisecondToReport, -1);
    EXPECT_EQ(Received<MultiAnomalySelectPacket>(Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1}).RoleFlag, 1);
    EXPECT_EQ(Received<MultiReportStatePacket>(Bytes(16, 1)).State, MultiReportStatePacket::StateNone);

    // One reported id, 42, and no active ones, with the times and flags left out: the reporting
    // time is filled in as 0.
    const Bytes idsOnly = PayloadWriter().Put(0, 0, 1, 42, 0).Take();
    EXPECT_THAT(Received<MultiGameStateResponsePacket>(idsOnly).ReportedAnomalyReportingMs, ElementsAre(0));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(CoopPackets, UnsoundPayloadsAreRefusedWithAWarning) {
    // The needed size, 4 * 2^30 = 4294967296, wraps to 0 in 32 bits and would pass the length
    // check, so it must be computed in a wider type.
    EXPECT_THAT(Received<MultiReportedListSharePacket>(PayloadWriter().Put(1 << 30, 1).Take()).ReportedAnomalyIds,
                IsEmpty());
    Received<MultiReportedListSharePacket>(PayloadWriter().Put(-1).Take());
    Received<MultiReportResultPacket>(PayloadWriter().Put(0, true, 0, INT32_MAX, true).Take());
    // Five ints and a short make 22 bytes: the two left after the active count can't hold the one
    // occurrence time that is due.
    Received<MultiGameStateResponsePacket>(PayloadWriter().Put(0, 0, 1, 42, 0, int16_t{1}).Take());
    // Eighteen zero bytes hold the 14-byte head and a reported count of 0, which leaves nothing
    // for the active count.
    Received<MultiHostSnapshotPacket>(Bytes(18));
    Received<MultiPausePacket>({});

    using testing::EndsWith;
    EXPECT_THAT(log.Lines(),
                ElementsAre(EndsWith("Invalid count/length: count=1073741824, needed=4294967296, available=4"),
                            EndsWith("Invalid count (negative): -1"), EndsWith("Invalid reporter id length"),
                            EndsWith("Invalid data length for reported occurrence ms: 22"),
                            EndsWith("Invalid data length for active count: 18"),
                            EndsWith("[Game | MultiPausePacket]</color> Invalid data length: 0")));
}

}  // namespace
}  // namespace orvale
