/*
 * Runs a MultiAnomalySync against a partner on an in-memory server and checks what it accepts,
 * refuses and gives up waiting for. BeginAs puts both players in one lobby, starts the shift and
 * sets the sync up. After that a test sends packets as the partner, accepts the connection or
 * stays silent, and moves time on by frames or seconds.
 */
#include "engine/time/time.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/p2p/wire/p2p_packet_serializer.h"
#include "game/coop/sync/multi_anomaly_sync.h"
#include "tests/game/anomaly/shift_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

/// One side of a co-op shift. The partner is a bare client, so that the test decides what it says.
class AnomalySync : public ShiftTest {
protected:
    ~AnomalySync() override {
        // The sync goes before the managers, and the frame after them runs while the server and
        // both clients still exist, as members are destroyed only after this body.
        if (sync) sync->Dispose();
        if (managers) managers->Destroy();
        Step();
    }

    void BeginAs(AnomalyTargetRole role) {
        managers = Spawn(R"({"components": {"EOSLobbyManager": {}, "EOSP2PManager": {}}})");
        const Ref<EOSLobbyManager> lobby = EOSLobbyManager::Instance();
        if (role == AnomalyTargetRole::Host) {
            Await(lobby->CreateLobby({}));
            partner.Lobbies().Join(lobby->Session().LobbyId(), "", {});
        } else {
            partner.Lobbies().Create({.maxMembers = 2}, {});
            // Gives the creation time to finish, because Joined() is dereferenced next.
            Step(3);
            partner.Lobbies().Update(partner.Lobbies().Joined()->lobbyId, {.attributes = {{"ROOM_CODE", "000042"}}},
                                     {});
            Step(3);
            Await(lobby->JoinLobby("000042"));
        }
        Step(10);
        Begin(10);
        // No frame runs after Setup, so the frame counts in the tests below start from it.
        sync->Setup(selector, registry);
    }

    void PartnerSends(const P2PPacket& packet) {
        partner.Peers().Send({localId, "GAME_P2P"}, static_cast<uint8_t>(P2PConstants::Channel::System),
                             *P2PPacketSerializer::Serialize(packet), online::PacketReliability::ReliableOrdered);
        Step(5);
    }

    // Members are initialised in this order: the clients need the server, and the ids need their
    // clients.
    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId localId = server.SignIn(local);
    ProductUserId partnerId = server.SignIn(partner);
    Ref<SceneObject> managers;
    std::shared_ptr<MultiAnomalySync> sync = std::make_shared<MultiAnomalySync>();
};

MultiAnomalySelectPacket Selection(int64_t anomalyId) {
    MultiAnomalySelectPacket packet;
    packet.AnomalyId = anomalyId;
    return packet;
}

TEST_F(AnomalySync, TheGuestFollowsTheHostsDraw) {
    BeginAs(AnomalyTargetRole::Guest);
    PartnerSends(Selection(101));
    EXPECT_TRUE(selector->IsSelectedAnomaly(101));
}

TEST_F(AnomalySync, TheGuestCannotDrawForTheHost) {
    BeginAs(AnomalyTargetRole::Host);
    PartnerSends(Selection(101));
    EXPECT_FALSE(selector->IsSelectedAnomaly(101));
    // The log shows that the packet arrived and was refused for its sender; the check above would
    // also pass had it been lost.
    EXPECT_EQ(log.Count("送信元が不正なパケットを破棄"), 1);
}

TEST_F(AnomalySync, APartnerWhoAnswersInTheLastPollOfTheStartWaitIsStillMet) {
    BeginAs(AnomalyTargetRole::Host);
    // Each poll waits three frames; the hundredth and last one ends ten seconds in.
    Step(297);
    partner.Peers().AcceptConnection({localId, "GAME_P2P"});
    Step(3);
    EXPECT_EQ(log.Count("P2P接続確立"), 1);
    EXPECT_EQ(log.Count("P2P接続タイムアウト"), 0);
}

// At half speed, each wait of a tenth of a second takes six frames.
TEST_F(AnomalySync, TheConnectionIsGivenUpAfterAHundredWaitsOfScaledTime) {
    BeginAs(AnomalyTargetRole::Host);
    Time::SetScale(0.5f);
    // A hundred waits of six frames end at frame 600: 598 falls just short and 601 is just past.
    Step(598);
    EXPECT_EQ(log.Count("P2P接続タイムアウト"), 0);
    Step(3);
    EXPECT_EQ(log.Count("P2P接続タイムアウト"), 1);
    // Giving up also makes the selection ready, so a host whose partner never connects is not held
    // up.
    EXPECT_TRUE(sync->IsHostSelectionReady());
}

TEST_F(AnomalySync, TheHostGivesUpOnTheGuestsListAfterFiftyOneWaitsOfScaledTime) {
    BeginAs(AnomalyTargetRole::Host);
    Time::SetScale(0.5f);
    partner.Peers().AcceptConnection({localId, "GAME_P2P"});
    // Stops on the frame that logs the connection, because the wait for the list is counted from
    // there: 51 waits of six frames make 306, between the 304 and 307 checked below.
    for (int frame = 0; frame < 30 && !log.Count("P2P接続確立"); ++frame) Step();
    ASSERT_EQ(log.Count("P2P接続確立"), 1);
    Step(304);
    EXPECT_FALSE(sync->IsHostSelectionReady());
    Step(3);
    EXPECT_EQ(log.Count("ゲスト報告済みリスト受信タイムアウト"), 1);
    EXPECT_TRUE(sync->IsHostSelectionReady());
}

TEST_F(AnomalySync, TheHostFilesTheGuestsReportOnlyFromTheRightCamera) {
    BeginAs(AnomalyTargetRole::Host);
    Meet(101);
    MultiReportRequestPacket request;
    request.ReportAnomalyId = 101;
    // The wrong camera comes first, as a report once filed would hide a later refusal.
    for (const int camera : {2, 1}) {
        request.LocationIndex = camera;
        PartnerSends(request);
        RunFor(2.5f);
        EXPECT_EQ(registry->IsReported(101), camera == 1);
    }
    EXPECT_TRUE(sync->IsReportedBy(101, partnerId));
    EXPECT_TRUE(registry->IsForeignOnlyReported(101));
}

TEST_F(AnomalySync, AGuestStopsWaitingForAResultThatIsLost) {
    BeginAs(AnomalyTargetRole::Guest);
    const auto result = sync->SendReportRequestAndWaitAsync({100, 0}, 1, 0.5f);
    // Nobody answers, so the two runs place the time limit between 9 and 11 seconds.
    RunFor(9);
    EXPECT_FALSE(result.IsDone());
    RunFor(2);
    ASSERT_TRUE(result.IsDone());
    EXPECT_FALSE(result.Result());
}

}  // namespace
}  // namespace orvale
