/*
 * Pins the byte layout of single frames and batches, the size limit of one datagram, and what can
 * be rescued from damaged input. Serializing and batching are checked against literal bytes, and
 * unpacking against a table of broken datagrams with the warning each must give.
 */
#include "framework/p2p/wire/p2p_batch_deserializer.h"
#include "framework/p2p/wire/p2p_batch_serializer.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"
#include "tests/framework/p2p/note_packet.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using PeerWire = EngineTest;

TEST_F(PeerWire, FramesAndBatchesHaveTheirExactBytes) {
    EXPECT_EQ(P2PPacketSerializer::Serialize(P2PHeartbeatPacket()), (Bytes{1, 1, 0, 0}));
    const Bytes empty = *P2PPacketSerializer::Serialize(NotePacket());
    // The empty view in the middle is skipped, not counted: the count is 2 and the length is 1 + 3
    // + 3 = 7.
    EXPECT_EQ(P2PBatchSerializer::CreateBatch(std::vector<ByteView>{empty, {}, empty}),
              (Bytes{0xFF, 7, 0, 2, 0x33, 0, 0, 0x33, 0, 0}));

    // 1167 is 0x048F, written low byte first. With its header it fills the 1170 bytes exactly.
    const Bytes largest = *P2PPacketSerializer::Serialize(NotePacket(Bytes(1167)));
    EXPECT_THAT(std::span(largest).first(3), testing::ElementsAre(0x33, 0x8F, 0x04));
}

TEST_F(PeerWire, WhatCannotBeOneDatagramIsRefused) {
    NotePacket marker;
    marker.type = 0xFF;
    // A frame beginning with 0xFF would be read as a batch, so that type is refused.
    EXPECT_FALSE(P2PPacketSerializer::Serialize(marker));
    EXPECT_FALSE(P2PPacketSerializer::Serialize(NotePacket(Bytes(1168))));
    EXPECT_EQ(log.Count("Packet too large: 1171 bytes (max: 1170). PacketType: 51"), 1);

    const Bytes half(583), overHalf(584);
    EXPECT_EQ(P2PBatchSerializer::CreateBatch(std::vector<ByteView>{half, half})->size(), 1170u);
    EXPECT_FALSE(P2PBatchSerializer::CreateBatch(std::vector<ByteView>{half, overHalf}));
    EXPECT_EQ(log.Count("Batch too large: 1171 bytes (max: 1170)"), 1);
    // The number of leading frames that fit: 4 + 583 does, but adding 584 makes 1171.
    EXPECT_EQ(P2PBatchSerializer::CalculateBatchCapacity(std::vector<ByteView>{half, overHalf}), 1u);
}

TEST_F(PeerWire, ADamagedDatagramGivesWhatItCan) {
    struct Case {
        Bytes datagram;
        size_t packets;
        std::string warning;
    };
    // Lengths are checked before they are used: {0xFF, 9, 0, ...} announces 3 + 9 = 12 bytes but
    // has 7. Frames read before the damage are kept, and an unknown type is stepped over by its
    // length, so the packet after it still counts.
    const Case cases[] = {
        {{51, 0}, 0, "too small data"},
        {{51, 2, 0, 9}, 0, "Data too short. Expected: 5, Actual: 4"},
        {{0xFF, 0, 0}, 0, "Batch too small: 3 bytes (min: 4)"},
        {{0xFF, 9, 0, 1, 51, 0, 0}, 0, "Batch data incomplete. Expected: 12, Actual: 7"},
        {{0xFF, 1, 0, 0}, 0, "Batch contains 0 packets"},
        {{0xFF, 4, 0, 2, 51, 0, 0}, 1, "Unexpected end of batch at packet 2/2"},
        {{0xFF, 5, 0, 2, 51, 0, 0, 51}, 1, "Cannot read header at packet 2/2, aborting"},
        {{0xFF, 4, 0, 2, 51, 0xFF, 0xFF}, 0, "Data too short at offset 4. Expected: 65538, Available: 3"},
        {{0xFF, 8, 0, 2, 99, 1, 0, 7, 51, 0, 0}, 1, "Unknown PacketType: 99, skipping 1 bytes"},
    };
    P2PPacketDeserializer frames;
    frames.RegisterPacketType<NotePacket>(NotePacket::TypeId);
    for (const auto& [datagram, packets, warning] : cases) {
        EXPECT_EQ(P2PBatchDeserializer(frames).Unpack(datagram).size(), packets) << warning;
        EXPECT_EQ(log.Take(warning), 1) << warning;
    }
}

}  // namespace
}  // namespace orvale
