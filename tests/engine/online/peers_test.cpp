/*
 * Sends datagrams between the two players of a lobby and checks when they may be read and what
 * each side is told. A connection stands once both sides have sent, or one has accepted the
 * other's request; Connect goes the first way and leaves the event lists and channel 0 empty.
 * Datagrams wait at the receiver by channel until Drain or Receive takes them. The lobby is made
 * while the fixture is built, so the seats exist before a test body runs.
 */
#include "tests/engine/online/online_test.h"

namespace orvale::online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;

class OnlinePeers : public OnlineTest {
protected:
    static Result Send(Player& from, const Player& to, const Bytes& data, std::uint8_t channel = 0) {
        return from.peers.Send({to.id, "GAME"}, channel, data, PacketReliability::ReliableOrdered);
    }

    static std::vector<Bytes> Drain(Player& player, std::uint8_t channel = 0) {
        std::vector<Bytes> all;
        while (auto datagram = player.peers.Receive(channel)) all.push_back(datagram->data);
        return all;
    }

    void Connect() {
        Send(host, guest, {0xFF});
        Send(guest, host, {0xFF});
        Step(2);
        for (auto* player : {&host, &guest}) {
            EXPECT_THAT(Drain(*player), ElementsAre(Bytes{0xFF}));
            // One event each: sending back is consent enough, so no separate request is noted.
            EXPECT_EQ(player->TakeEvents().size(), 1);
        }
    }

    const std::string id = Meet();
};

TEST_F(OnlinePeers, DatagramsAreHeldUntilThePeerIsAccepted) {
    EXPECT_EQ(Send(host, guest, {1}), Result::Success);
    Step();
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("request"));
    EXPECT_FALSE(guest.peers.Receive(0));

    EXPECT_EQ(guest.peers.AcceptConnection({host.id, "GAME"}), Result::Success);
    // Accepting alone tells the guest nothing; the event comes with the next Step.
    EXPECT_THAT(guest.events, IsEmpty());
    Send(host, guest, {2}, 3);
    Send(host, guest, {3});
    Step();
    EXPECT_THAT(guest.events, ElementsAre("NewConnection"));
    EXPECT_THAT(host.events, ElementsAre("NewConnection"));
    // {1} was held while unaccepted and still comes first; {2} went to channel 3 and is not seen
    // here.
    EXPECT_THAT(Drain(guest), ElementsAre(Bytes{1}, Bytes{3}));
    EXPECT_EQ(guest.peers.Receive(3).value().from, (PeerSocket{host.id, "GAME"}));
}

TEST_F(OnlinePeers, ABrokenLinkClosesBothSidesAtOnceAndItsReturnEstablishesThemAgain) {
    Connect();
    Send(host, guest, {5});
    Send(guest, host, {6});
    Step(2);
    server.Cut(guest.client);
    Step(2);
    EXPECT_THAT(host.TakeEvents(), ElementsAre("TimedOut"));
    // The guest's own link was cut, so its list may hold more, such as "expired".
    EXPECT_THAT(guest.TakeEvents(), testing::Contains("TimedOut"));
    // Read after the close, what was waiting would seem to come over a mended line.
    EXPECT_THAT(Drain(host), IsEmpty());
    EXPECT_THAT(Drain(guest), IsEmpty());

    server.Restore(guest.client);
    EXPECT_TRUE(RunUntil([&] { return !host.events.empty() && !guest.events.empty(); }));
    Step();
    EXPECT_THAT(host.TakeEvents(), ElementsAre("Reconnection"));
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("Reconnection"));
    Send(guest, host, {7});
    Send(host, guest, {8});
    Step(2);
    EXPECT_THAT(Drain(host), ElementsAre(Bytes{7}));
    EXPECT_THAT(Drain(guest), ElementsAre(Bytes{8}));
}

TEST_F(OnlinePeers, WhatCannotBeSentIsRefused) {
    Connect();
    const Player stranger(server, server.AddClient());
    EXPECT_EQ(Send(host, guest, {}), Result::InvalidParameters);
    // 1170 bytes is the most that one datagram takes: one more is refused here, and the exact size
    // goes through below.
    EXPECT_EQ(Send(host, guest, Bytes(1171)), Result::InvalidParameters);
    EXPECT_EQ(Send(host, stranger, {1}), Result::NotFound);
    EXPECT_EQ(Send(host, host, {1}), Result::NotFound);
    EXPECT_EQ(Send(host, guest, Bytes(1170)), Result::Success);

    server.Cut(host.client);
    Step();
    EXPECT_EQ(Send(host, guest, {1}), Result::NoConnection);
    // One Step after the cut, what had arrived can still be read; in the test above it was gone
    // after two.
    EXPECT_THAT(Drain(guest), ElementsAre(Bytes(1170)));
}

TEST_F(OnlinePeers, BothSidesHearOfAClosingAndCanConnectAgain) {
    Connect();
    host.peers.CloseConnections("GAME");
    Step();
    EXPECT_THAT(host.TakeEvents(), ElementsAre("ClosedByLocalUser"));
    EXPECT_THAT(guest.TakeEvents(), ElementsAre("ClosedByPeer"));

    Send(host, guest, {1});
    Send(guest, host, {1});
    Step(2);
    // A pair that was connected before is told Reconnection, not NewConnection.
    EXPECT_THAT(guest.events, ElementsAre("Reconnection"));
}

TEST_F(OnlinePeers, LastWordsCanBeReadAFrameBeforeTheirSenderIsReportedGone) {
    Connect();
    Send(host, guest, {9});
    // Both calls go out before the same Step. A close empties what waits, so the events have to
    // come a frame later for {9} to be read.
    host.lobbies.Destroy(id, {});
    Step();
    EXPECT_THAT(guest.events, IsEmpty());
    EXPECT_THAT(Drain(guest), ElementsAre(Bytes{9}));
    Step();
    EXPECT_THAT(guest.events, ElementsAre("Closed me", "ConnectionClosed"));
}

}  // namespace
}  // namespace orvale::online
