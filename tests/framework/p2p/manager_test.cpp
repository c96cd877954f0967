/*
 * Drives a real EOSP2PManager against an in-memory server and a bare partner client, comparing the
 * raw datagrams, the log and the connection events with what is expected. The fixture signs both
 * clients in, puts them in one lobby and only then spawns the manager, since its sockets depend on
 * the sign-in. Engine steps move the manager on, while PartnerReceives ticks only the server,
 * which is how a test tells a packet sent at once from one held until the next frame. Times run on
 * simulated frames, thirty to the second, so limits and timeouts are checked without real waiting.
 */
#include <regex>

#include "framework/p2p/components.h"
#include "framework/p2p/eos_p2p_manager.h"
#include "framework/p2p/receive/peer_warnings.h"
#include "tests/framework/p2p/note_packet.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

using P2PConstants::Channel;
using testing::ElementsAre;
using testing::IsEmpty;

/// The manager in a lobby with a partner who is a bare client, so that the test sees and makes the datagrams.
class PeerTransport : public EngineTest {
protected:
    // Both clients are already signed in here, because the member initialisers run before this
    // body. Each lobby call answers through a callback, so the steps between them let one finish
    // before the next needs the lobby id.
    PeerTransport() {
        local.Lobbies().Create({}, [&](online::Result, const std::string& id) { lobby = id; });
        Step(2);
        local.Lobbies().Update(lobby, {.attributes = {{"ROOM_CODE", "1"}}}, {});
        Step(2);
        partner.Lobbies().Join(lobby, "", {});
        Step(2);

        RegisterP2PComponents();
        manager = Spawn(R"({"components": {"EOSP2PManager": {}}})")->GetComponent<EOSP2PManager>();
        // One character is appended per event, so a single string comparison checks the number and
        // the order of connections and disconnections.
        manager->Events().OnPeerConnected.Subscribe(manager, [this](const auto&) { events += "+"; });
        manager->Events().OnPeerDisconnected.Subscribe(manager, [this](const auto&) { events += "-"; });
    }

    ~PeerTransport() override {
        // Some tests destroy the manager themselves, hence the check. Destroying it here, with a
        // step to carry it out, happens while the server and the event string still exist, as
        // members go only after this body.
        if (manager) manager->Owner()->Destroy();
        Step();
    }

    void PartnerSends(const Bytes& data, Channel channel = Channel::System) {
        partner.Peers().Send({localId, "GAME_P2P"}, static_cast<uint8_t>(channel), data,
                             online::PacketReliability::ReliableOrdered);
    }

    // Empties one channel, so each call returns only what arrived since the last one. No engine
    // frame runs here: whatever turns up had already left the manager.
    std::vector<Bytes> PartnerReceives(Channel channel) {
        server.Tick();
        std::vector<Bytes> datagrams;
        while (const auto datagram = partner.Peers().Receive(static_cast<uint8_t>(channel)))
            datagrams.push_back(datagram->data);
        return datagrams;
    }

    // One lone byte holds no complete packet, yet a datagram from the partner is enough to make
    // the manager count it as connected.
    void Connect() {
        PartnerSends({0xFF});
        Step(3);
    }

    // Declared first because the client references and ids below are made from it, and members are
    // destroyed in reverse order, so it outlives them.
    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId localId = server.SignIn(local);
    ProductUserId partnerId = server.SignIn(partner);
    std::string lobby;
    Ref<EOSP2PManager> manager;
    std::string events;
};

TEST_F(PeerTransport, AnUnansweredPeerIsGreetedRetriedAndGivenUp) {
    manager->ConnectToLobbyMembers(std::array{localId, partnerId});
    // The two queries differ on purpose: a peer that has been greeted but has not answered is true
    // for the first and absent from the second.
    EXPECT_TRUE(manager->IsConnectedToPeer(partnerId));
    EXPECT_THAT(manager->GetConnectedPeers(), IsEmpty());
    RunFor(5);
    EXPECT_EQ(log.Count("Initiated connection to"), 3);

    RunFor(45);
    EXPECT_EQ(log.Count("Retrying connection to"), 3);
    EXPECT_EQ(log.Count("after 3 retries. Call ConnectToLobbyMembers to try again."), 1);
    EXPECT_EQ(manager->PeerCount(), 0);
}

TEST_F(PeerTransport, JunkFromThePartnerIsWarnedOfOnlyAFewTimesASecondAndTheRestCounted) {
    Connect();
    constexpr int Seconds = 3, PerFrame = 20;
    for (int frame = 0; frame < Seconds * 30; ++frame) {
        // Type 0x77 is 119 and has no registration. Three seconds of 30 frames with 20 datagrams
        // make 1800 datagrams, hence 3600 warnings.
        for (int junk = 0; junk < PerFrame; ++junk) PartnerSends({0x77, 0, 0});
        Step();
    }
    // The tally of suppressed warnings is logged later than the warnings themselves, so the last
    // one needs this time to appear before the lines are added up.
    RunFor(1.5f);

    // Each junk datagram warns twice: of the unknown type, and that nothing in it could be read.
    const int written = log.Count("Unknown PacketType: 119") + log.Count("Failed to deserialize packet(s) from");
    EXPECT_LE(written, (Seconds + 1) * PeerWarnings::WrittenPerSecond);
    int counted = 0;
    const std::regex tally("(\\d+) more warnings about packets from " + partnerId.text + " were not written");
    for (const auto& line : log.Lines()) {
        if (std::smatch match; std::regex_search(line, match, tally)) counted += std::stoi(match[1]);
    }
    // Equality, not a bound: a warning is either written or included in a tally, so none may be
    // lost or counted twice.
    EXPECT_EQ(written + counted, 2 * Seconds * 30 * PerFrame);
}

TEST_F(PeerTransport, SendsToAPartnerWhoLeftWhileBeingRetriedAreWarnedOfOnlyAFewTimesASecondAndTheRestCounted) {
    Connect();
    // The order matters: the partner must first fall silent and be under retry, and only then
    // leave the lobby, so that sends fail while the manager still holds the peer.
    server.Cut(partner);
    ASSERT_TRUE(RunUntil([&] { return log.Count("Retrying connection to") > 0; }));
    Step();
    local.Lobbies().Kick(lobby, partnerId, {});
    constexpr int Seconds = 12;
    for (int frame = 0; frame < Seconds * 30; ++frame) {
        manager->SendPacket(partnerId, NotePacket());
        Step();
    }
    RunFor(1.5f);

    // A failed send can be reported in three wordings, and the limit applies to their sum, not to
    // each wording on its own.
    const int written = log.Count("Failed to send packet to " + partnerId.text) +
                        log.Count("Send failed to " + partnerId.text) +
                        log.Count("Failed to send to " + partnerId.text);
    EXPECT_GT(written, 0);
    EXPECT_LE(written, (Seconds + 3) * PeerWarnings::WrittenPerSecond);
    int counted = 0;
    const std::regex tally("(\\d+) more warnings about packets to " + partnerId.text + " were not written");
    for (const auto& line : log.Lines()) {
        if (std::smatch match; std::regex_search(line, match, tally)) counted += std::stoi(match[1]);
    }
    EXPECT_GT(counted, 10 * written) << "the heartbeat and the queue go on trying each frame";
}

TEST_F(PeerTransport, SilenceClosesAPeerButALongFrameOfOurOwnDoesNot) {
    Connect();
    // One frame of twenty seconds, far beyond the silence limit. It must not count as the
    // partner's silence: 4.5 seconds later the peer is still there, and after 6.5 it is gone.
    Step(1, 20);
    RunFor(4.5f);
    EXPECT_EQ(events, "+");
    RunFor(2);
    EXPECT_EQ(events, "+-");

    Connect();
    EXPECT_EQ(events, "+-+");
    // A connection closed by the partner is noticed within three frames, without waiting for the
    // silence limit.
    partner.Peers().CloseConnections("GAME_P2P");
    Step(3);
    EXPECT_EQ(events, "+-+-");
}

TEST_F(PeerTransport, AListenerThatThrowsAnythingIsReportedAndTheNextStillHears) {
    // The fixture's own listener was subscribed first and adds the plus sign. These follow it in
    // order, so the exclamation mark proves that both exceptions were passed over. The thrown 7 is
    // no std::exception and has no message, which leaves the text after the colon empty.
    manager->Events().OnPeerConnected.Subscribe(manager, [](const auto&) { throw std::runtime_error("boom"); });
    manager->Events().OnPeerConnected.Subscribe(manager, [](const auto&) { throw 7; });
    manager->Events().OnPeerConnected.Subscribe(manager, [this](const auto&) { events += "!"; });
    Connect();
    EXPECT_EQ(events, "+!");
    EXPECT_EQ(log.Count("OnPeerConnected listener threw: boom\nruntime_error: boom"), 1);
    EXPECT_EQ(log.Count("OnPeerConnected listener threw: \nan exception of unknown type"), 1);
    EXPECT_EQ(log.Count("Event: Peer connected - "), 1);
}

TEST(P2PSessionTest, APeerIsListedOnceAndASecondAddIsWarned) {
    LogCapture log;
    P2PSession session;
    session.AddPeer({"partner"});
    // ListPeer accepts a peer that is already present in silence, while AddPeer warns about it.
    // Neither makes a second entry.
    session.ListPeer({"partner"});
    EXPECT_EQ(log.Count("Peer already connected"), 0);
    session.AddPeer({"partner"});
    EXPECT_EQ(log.Count("Peer already connected: partner"), 1);
    EXPECT_EQ(session.PeerCount(), 1);
}

TEST_F(PeerTransport, HeartbeatsFillOnlyTheSilence) {
    Connect();
    // Two seconds of traffic on another channel hold the heartbeat back entirely. It is the lack
    // of any sending that brings it on, and 1.5 quiet seconds bring exactly one.
    for (int frame = 0; frame < 60; ++frame) {
        manager->BroadcastPacket(NotePacket());
        Step();
    }
    EXPECT_THAT(PartnerReceives(Channel::StateSync), IsEmpty());
    RunFor(1.5f);
    EXPECT_THAT(PartnerReceives(Channel::StateSync), ElementsAre(Bytes{1, 1, 0, 0}));
}

TEST_F(PeerTransport, SystemPacketsLeaveAtOnceAndTheRestInBatchesByChannel) {
    Connect();
    manager->BroadcastPacket(NotePacket({1}));
    manager->BroadcastPacket(NotePacket({2}, Channel::Chat));
    manager->BroadcastPacket(NotePacket({3}));
    manager->BroadcastPacket(NotePacket({4}, Channel::System));
    // A frame is the type, the payload length in two bytes with the low one first, then the
    // payload: 51, 1 0, 4. It arrives although no engine frame has run since the broadcast.
    EXPECT_THAT(PartnerReceives(Channel::System), ElementsAre(Bytes{51, 1, 0, 4}));
    EXPECT_THAT(PartnerReceives(Channel::Gameplay), IsEmpty());
    Step();
    // The batch header is the marker 0xFF, a two-byte length and the packet count. The length
    // covers the count and the frames: 1 + 4 + 4 = 9. Packets 1 and 3 share the batch although a
    // chat packet was queued between them, and the lone chat packet goes without a batch header.
    EXPECT_THAT(PartnerReceives(Channel::Gameplay), ElementsAre(Bytes{0xFF, 9, 0, 2, 51, 1, 0, 1, 51, 1, 0, 3}));
    EXPECT_THAT(PartnerReceives(Channel::Chat), ElementsAre(Bytes{51, 1, 0, 2}));

    // Two payloads of 1000 bytes cannot share a datagram, so twelve packets need twelve datagrams.
    // Ten leave in the first frame and the other two wait for the next.
    for (int count = 0; count < 12; ++count) manager->BroadcastPacket(NotePacket(Bytes(1000)));
    Step();
    EXPECT_EQ(PartnerReceives(Channel::Gameplay).size(), 10u);
    Step();
    EXPECT_EQ(PartnerReceives(Channel::Gameplay).size(), 2u);
}

TEST_F(PeerTransport, ABatchFillsADatagramToTheByteAndAPeerWithFiftyWaitingIsFlushedAtOnce) {
    Connect();
    const auto sizesSent = [&](std::initializer_list<size_t> payloads) {
        for (const size_t payload : payloads) manager->SendPacket(partnerId, NotePacket(Bytes(payload)));
        Step();
        std::vector<size_t> sizes;
        for (const Bytes& datagram : PartnerReceives(Channel::Gameplay)) sizes.push_back(datagram.size());
        return sizes;
    };
    // Frames of 583 bytes each: two of them and the batch's header make the largest datagram there is.
    EXPECT_THAT(sizesSent({580, 580}), ElementsAre(1170));
    // One byte more gives 4 + 583 + 584 = 1171, over the limit of 1170, so the two go separately
    // and without the batch header.
    EXPECT_THAT(sizesSent({580, 581}), ElementsAre(583, 584));

    // The loop queues 49 packets, one short of the flush. The fiftieth sends them all in one
    // datagram with no frame in between.
    for (int count = 1; count < 50; ++count) manager->SendPacket(partnerId, NotePacket());
    EXPECT_THAT(PartnerReceives(Channel::Gameplay), IsEmpty());
    manager->SendPacket(partnerId, NotePacket());
    EXPECT_EQ(PartnerReceives(Channel::Gameplay).size(), 1u);
}

TEST_F(PeerTransport, WhatCannotBeSentIsTriedUntilItExpires) {
    // True means only that the packet was queued, not that it can be delivered.
    EXPECT_TRUE(manager->SendPacket({"stranger"}, NotePacket()));
    RunFor(4);
    // The packet is tried again each frame and each failure is counted as a drop, so one packet
    // passes 100 in about 120 frames. It stays queued until it expires, somewhere between four and
    // seven seconds.
    EXPECT_GT(manager->BatchStatistics().PacketsDropped, 100);
    EXPECT_EQ(log.Count("Purged"), 0);
    RunFor(3);
    EXPECT_EQ(log.Count("Purged 1 expired packets"), 1);
}

TEST_F(PeerTransport, AFullQueueGivesWayOnlyToSomethingMoreUrgent) {
    P2PSendQueue queue(3, 5);
    const auto enqueue = [&](const ProductUserId& peer, int priority) {
        return queue.Enqueue(peer, NotePacket(), {}, priority);
    };
    // Fills all three places. A lower number is more urgent, and && keeps the calls in this order.
    EXPECT_TRUE(enqueue(localId, 3) && enqueue(partnerId, 3) && enqueue(partnerId, 1));
    // Refused, since it is no more urgent than what waits, and counted as the first drop. The next
    // call, with priority 2, pushes out the local peer's packet of priority 3, which is the
    // second.
    EXPECT_FALSE(enqueue(localId, 3));
    EXPECT_TRUE(enqueue(partnerId, 2));
    EXPECT_EQ(queue.GetQueueSize(localId), 0u);
    EXPECT_EQ(queue.DroppedPackets(), 2u);

    std::vector<int> priorities;
    // 1166 is the largest datagram, 1170, less the four bytes of the batch header. The entries
    // come out by urgency, although they went in as 3, 1, 2.
    for (const auto& entry : queue.Dequeue(partnerId, 255, 1166)) priorities.push_back(entry.Priority);
    EXPECT_THAT(priorities, ElementsAre(1, 2, 3));
}

TEST_F(PeerTransport, HandlersRunByChannelSurviveAFailureAndEndWithTheirOwner) {
    const auto owner = SceneObject::Create("owner");
    Bytes heard;
    manager->RegisterPacketType<NotePacket>(51);
    manager->RegisterPacketHandler<NotePacket>(51, owner, [&](const ProductUserId& sender, const NotePacket& note) {
        EXPECT_EQ(sender, partnerId);
        heard.push_back(note.payload.at(0));
    });
    // The first packet of the batch is empty, so at(0) in the handler throws out_of_range. The
    // second one, with payload 2, must still be handled.
    PartnerSends({0xFF, 8, 0, 2, 51, 0, 0, 51, 1, 0, 2}, Channel::Gameplay);
    PartnerSends({51, 1, 0, 1});
    Step(3);
    // Payload 1 was sent last but is heard first, because the System channel is handled before
    // Gameplay.
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(log.Count("Handler for PacketType 51 threw exception"), 1);
    EXPECT_EQ(log.Count("\nout_of_range: "), 1) << "what was thrown, on a line of its own";

    owner->Destroy();
    Step();
    PartnerSends({51, 1, 0, 3});
    Step(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(PeerTransport, ReservedNumbersAreRefused) {
    // The edges of each range: 0 and 31 are reserved, 32 and 254 are the first and last usable
    // numbers, and 255 is the batch marker.
    for (const uint8_t number : {0, 31, 32, 254, 255}) manager->RegisterPacketType<NotePacket>(number);
    EXPECT_EQ(log.Count("はフレームワーク予約範囲（0-31）です。32 以上"), 2);
    EXPECT_EQ(log.Count("PacketType 255 (0xFF) はバッチマーカー"), 1);
    EXPECT_EQ(log.Count("→ NotePacket"), 2);
}

TEST_F(PeerTransport, ShutdownSendsWhatIsQueuedAndRaisesNothing) {
    Connect();
    manager->BroadcastPacket(NotePacket({7}));
    const auto shutdown = manager->ShutdownAsync(0.3f);
    // A second call during a running shutdown returns a finished task at once and does not wait
    // for the first.
    EXPECT_TRUE(manager->ShutdownAsync(0.3f).IsDone());
    // The queued packet has left before the shutdown task is awaited, so it goes out in the call
    // itself.
    EXPECT_THAT(PartnerReceives(Channel::Gameplay), ElementsAre(Bytes{51, 1, 0, 7}));
    Await(shutdown);
    manager->Owner()->Destroy();
    Step();
    // No minus sign follows: neither the shutdown nor the later destruction reports the peer as
    // disconnected.
    EXPECT_EQ(events, "+");
    EXPECT_EQ(log.Count("Cleanup complete"), 0);
}

/// A manager made before the player has signed in has no sockets to speak through.
class IdlePeerTransport : public EngineTest {
protected:
    // The client is added but deliberately never signed in, unlike in the fixture above.
    MemoryServer server;
    online::Client& local = server.AddLocalClient();
};

TEST_F(IdlePeerTransport, BeforeTheSignInNothingGoesOutAndWhatWaitsExpires) {
    RegisterP2PComponents();
    const auto manager = Spawn(R"({"components": {"EOSP2PManager": {}}})")->GetComponent<EOSP2PManager>();
    EXPECT_EQ(log.Count("LocalUserId is null. Please log in first."), 1);
    EXPECT_FALSE(manager->IsSessionActive());

    const ProductUserId stranger{"stranger"};
    manager->ConnectToLobbyMembers(std::array{stranger});
    EXPECT_FALSE(manager->BroadcastPacket(NotePacket()));
    // A System packet is sent at once or not at all, so it fails here, while a Gameplay packet is
    // accepted into the queue.
    EXPECT_FALSE(manager->SendPacket(stranger, NotePacket({1}, Channel::System)));
    EXPECT_TRUE(manager->SendPacket(stranger, NotePacket()));
    RunFor(6);
    EXPECT_EQ(log.Count("Purged 1 expired packets"), 1);
    // With no socket to send through, waiting packets are not even tried, so nothing is counted as
    // dropped, in contrast to the unreachable stranger of the signed-in test.
    EXPECT_EQ(manager->BatchStatistics().PacketsDropped, 0);

    RunFor(40);
    EXPECT_EQ(log.Count("Connection to stranger timed out"), 1);
    EXPECT_EQ(manager->PeerCount(), 0);
    manager->Owner()->Destroy();
    Step();
    EXPECT_EQ(log.Count("Cleanup complete"), 1);
}

// The awaited task must still end when its manager is destroyed halfway, or whoever waits for it
// would hang. The cleanup then falls to the destruction.
TEST_F(PeerTransport, DestructionEndsAShutdownQuietlyAndCleansUp) {
    const auto shutdown = manager->ShutdownAsync(0.3f);
    manager->Owner()->Destroy();
    Await(shutdown);
    EXPECT_EQ(log.Count("Shutdown complete"), 0);
    EXPECT_EQ(log.Count("Cleanup complete"), 1);
}

}  // namespace
}  // namespace orvale
