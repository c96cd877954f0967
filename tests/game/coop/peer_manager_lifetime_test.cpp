/*
 * Follows the peer-to-peer manager that is created on entering a lobby and destroyed after leaving
 * it. An in-memory server stands in for the online service, and the tests enter, leave or lose
 * lobbies and then count the live managers and the log lines. Destruction takes some time to
 * settle, so a new lobby can be entered while the old manager still exists. The tests require that
 * one manager lasts through a stay, that each stay gets its own, and that repeated events change
 * nothing.
 */
#include "engine/online/service.h"
#include "engine/scene/world.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/p2p/eos_p2p_manager.h"
#include "game/coop/lobby/multi_p2p_manager_tracking.h"
#include "tests/game/game_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

/// The peer manager of a signed-in player, from boot, as lobbies are entered and left.
class PeerManagerLifetime : public GameTest {
protected:
    // The player signs in before the boot, so the game starts with a user already known to the
    // service.
    PeerManagerLifetime() {
        server.SignIn(local);
        Boot();
    }

    static Ref<EOSLobbyManager> Lobby() { return EOSLobbyManager::Instance(); }

    static std::vector<Ref<EOSP2PManager>> Managers() { return FindComponents<EOSP2PManager>(); }

    /// The one live manager, which the co-op code finds; null when there is none or more than one.
    static Ref<EOSP2PManager> TheManager() {
        // The search and the singleton must agree: a second manager, or an instance that points
        // elsewhere, gives null.
        const auto managers = Managers();
        return managers.size() == 1 && managers[0] == EOSP2PManager::Instance() ? managers[0] : nullptr;
    }

    // A failed ASSERT ends only this helper and not the test that called it, so tests check the
    // manager again afterwards.
    void Enter() {
        Await(Lobby()->CreateLobby({.MaxPlayers = 2}));
        ASSERT_TRUE(Lobby()->IsInLobby());
    }

    void Leave() {
        Await(Lobby()->DestroyLobby());
        ASSERT_FALSE(Lobby()->IsInLobby());
    }

    // Must be declared before the client, which is created from it.
    MemoryServer server;
    online::Client& local = server.AddLocalClient();
};

TEST_F(PeerManagerLifetime, OneManagerLastsFromEntryThroughSceneChangesToExit) {
    // The other tests get managers without this call, so here it comes on top of the boot's own;
    // the single creation counted below shows that nothing is subscribed twice.
    MultiP2PManagerTracking::Instance()->Setup();
    EXPECT_TRUE(Managers().empty());

    Enter();
    const Ref<EOSP2PManager> manager = TheManager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->Owner()->name, "EOSP2PManager");
    // A repeated entry event for the lobby already entered must keep the same manager.
    Lobby()->Events().OnLobbyEntered.Raise(Lobby()->Session().LobbyId());
    Step();
    EXPECT_EQ(TheManager(), manager);

    using enum SceneInfo::Kind;
    for (const SceneInfo::Kind scene : {MultiHomeScene, MultiInGameScene, MultiResultScene, MultiHomeScene}) {
        // An empty scene is enough, since only the manager's survival of the change matters.
        WriteContent(SceneAddress(SceneInfo::GetName(scene)), R"({"objects": []})");
        Await(SceneManager::Instance().ChangeSceneAsync(scene));
        EXPECT_EQ(TheManager(), manager) << EnumName(scene);
    }

    Leave();
    // The tracking lets go at once, while the object itself is gone only after the settling time
    // that follows.
    EXPECT_FALSE(MultiP2PManagerTracking::Instance()->IsCreated());
    RunFor(0.5f);
    EXPECT_TRUE(Managers().empty());
    EXPECT_EQ(log.Count("P2Pマネージャーを生成"), 1);
    EXPECT_EQ(log.Count("P2Pマネージャーを破棄"), 1);

    // A second leave event finds nothing to destroy and must not log another destruction.
    Lobby()->Events().OnLobbyLeft.Raise(LobbyLeftReason::VoluntaryLeave);
    RunFor(0.5f);
    EXPECT_EQ(log.Count("P2Pマネージャーを破棄"), 1);
}

TEST_F(PeerManagerLifetime, ALobbyEnteredWhileTheLastManagerSettlesGetsItsOwn) {
    Enter();
    const Ref<EOSP2PManager> old = TheManager();
    ASSERT_TRUE(old);

    Leave();
    Enter();
    // The reference turns null when its manager is destroyed, so this proves that the old one was
    // still settling; otherwise the test would miss the overlap it is for.
    ASSERT_TRUE(old) << "settled before the next lobby was entered";
    EXPECT_TRUE(RunUntil([&] { return !old && TheManager(); }));
    RunFor(1);
    EXPECT_TRUE(TheManager());
    EXPECT_EQ(log.Count("P2Pマネージャーを破棄"), 1);

    // Left and entered again, both while it settles: the one stay that is still on gets a manager.
    const Ref<EOSP2PManager> second = TheManager();
    // The second entry and exit both happen before the first destruction is done, so a manager
    // planned for the stay in between must not be left as an extra.
    Leave();
    Enter();
    Leave();
    Enter();
    ASSERT_TRUE(second) << "settled before the next lobby was entered";
    RunFor(1);
    EXPECT_TRUE(TheManager());
}

TEST_F(PeerManagerLifetime, ALobbyAfterTheLivenessCheckGaveUpGetsAManager) {
    Enter();
    Lobby()->EnableLivenessMonitoring(true);
    // The connection is lost without a leave: the liveness check has to notice, and the lobby
    // manager resets itself.
    server.Cut(local);
    ASSERT_TRUE(RunUntil([] { return !Lobby()->IsInLobby(); }));
    ASSERT_EQ(log.Count("EOSLobbyManager reset"), 1);
    RunFor(0.5f);
    EXPECT_TRUE(Managers().empty());

    server.Restore(local);
    ASSERT_TRUE(RunUntil([] { return online::LocalClient()->IsServerReachable(); }));
    // The tracking must still follow the lobby after that reset, or this stay would have no
    // manager.
    Enter();
    EXPECT_TRUE(TheManager());
}

}  // namespace
}  // namespace orvale
