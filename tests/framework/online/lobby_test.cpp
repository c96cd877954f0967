/*
 * Tests the lobby manager as owner and as guest, while bare clients play the other members on an
 * in-memory server. Events of the manager are turned into words in one list, which a test takes
 * and compares in order. Helpers bring the manager into a lobby of the partner or the partner into
 * one of its own, and then discard the events of getting there. Steps of a few frames carry
 * messages, while runs of many seconds serve the heartbeat checks.
 */
#include "framework/online/components.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/online/lobby/model/lobby_attributes.h"
#include "framework/online/lobby/operations/lobby_attribute_writer.h"
#include "tests/support/engine_test.h"
#include "tests/support/memory_server.h"

namespace orvale {
namespace {

using online::Result;
using testing::ElementsAre;
using testing::IsEmpty;

/// The manager against the real lobby service, with bare clients for the other players.
class Lobby : public EngineTest {
protected:
    Lobby() {
        RegisterOnlineComponents();
        manager = Spawn(R"({"components": {"EOSLobbyManager": {}}})")->GetComponent<EOSLobbyManager>();
        Listen();
        // Listen fetches Events() anew after a reset, so that later events still reach the list.
        manager->onReset.Subscribe(manager, [this] { Listen(); });
    }

    void Listen() {
        LobbyEventDispatcher& events = manager->Events();
        // The inner lambda takes any arguments, so one helper fits events of different signatures.
        // It keeps its own copy of the name because it outlives this call.
        const auto note = [this](std::string name) { return [this, name](auto...) { heard.push_back(name); }; };
        events.OnLobbyCreated.Subscribe(manager, note("created"));
        events.OnLobbyJoined.Subscribe(manager, note("joined"));
        events.OnLobbyEntered.Subscribe(manager, note("entered"));
        events.OnPasswordRequired.Subscribe(manager, note("password?"));
        events.OnPasswordIncorrect.Subscribe(manager, note("password!"));
        events.OnGameStarted.Subscribe(manager, note("started"));
        // Counted apart from the list, since member updates would otherwise mix into the order of
        // events that the tests compare.
        events.OnMembersUpdated.Subscribe(manager, [this](const auto&) { ++memberUpdates; });
        events.OnError.Subscribe(manager, [this](const std::string& text) { heard.push_back(text); });
        events.OnLobbyLeft.Subscribe(manager, [this](LobbyLeftReason reason) { heard.push_back(EnumName(reason)); });
    }

    /// The events since the last call, once everything in flight has arrived.
    std::vector<std::string> Heard() {
        Step(10);
        return std::exchange(heard, {});
    }

    void PartnerWrites(const online::LobbyModification& modification) {
        // Needs a partner that is already in a lobby, because Joined() is dereferenced.
        partner.Lobbies().Update(partner.Lobbies().Joined()->lobbyId, modification, {});
        Step(3);
    }

    void PartnerHosts(online::Attributes attributes = {}) {
        partner.Lobbies().Create({.maxMembers = 2}, {});
        Step(3);
        // Set last, so the code is 000042 whatever the caller passes, and JoinPartner can rely on
        // it. With two seats, one guest fills the lobby.
        attributes["ROOM_CODE"] = "000042";
        PartnerWrites({.attributes = attributes});
    }

    void JoinPartner() {
        PartnerHosts();
        Await(manager->JoinLobby("000042"));
        Heard();
    }

    void HostPartner() {
        Await(manager->CreateLobby({}));
        partner.Lobbies().Join(manager->Session().LobbyId(), "", {});
        Heard();
    }

    // The order of these members matters: the server must exist before the clients, and the
    // clients before they sign in. All of it is done before the constructor body spawns the
    // manager.
    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId localId = server.SignIn(local);
    ProductUserId partnerId = server.SignIn(partner);
    Ref<EOSLobbyManager> manager;
    std::vector<std::string> heard;
    int memberUpdates = 0;
};

TEST_F(Lobby, ANewLobbyCarriesItsCodeAndPasswordAndReplacesTheOldOne) {
    JoinPartner();
    Await(manager->CreateLobby({.HasPassword = true, .Password = "1234"}));
    // The old lobby is left before the new one is announced.
    EXPECT_THAT(Heard(), ElementsAre("VoluntaryLeave", "created", "entered"));
    EXPECT_THAT(manager->Session().Attribute("ROOM_CODE"), testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(manager->Session().Attribute("HOST_PUID"), localId.text);
    EXPECT_TRUE(manager->IsOwner() && manager->Session().HasPassword());

    EXPECT_EQ(Await(manager->ClearPassword()), Result::Success);
    // The write has succeeded, but the snapshot is read only after some steps, once the change has
    // come back.
    Step(3);
    EXPECT_FALSE(manager->CurrentSnapshot()->Attributes.contains("PASSWORD"));
}

TEST_F(Lobby, ALobbyThatCannotBePublishedIsDestroyed) {
    // The creation itself goes through and only the write of its attributes fails. The manager
    // then takes the lobby down again, so the error is heard without a "created" before it.
    server.FailNext<protocol::UpdateLobby>(Result::TimedOut);
    Await(manager->CreateLobby({}));
    EXPECT_THAT(Heard(), ElementsAre("Operation timed out"));
    EXPECT_FALSE(manager->IsInLobby());
    EXPECT_EQ(local.Lobbies().Joined(), nullptr);
}

TEST_F(Lobby, RefusalsHaveTheirTexts) {
    PartnerHosts();
    online::Client& third = server.AddClient();
    server.SignIn(third);
    // Takes the second and last seat, which makes the later join by code end in "Lobby is full".
    third.Lobbies().Join(partner.Lobbies().Joined()->lobbyId, "", {});

    Await(manager->CreateLobby({.MaxPlayers = 1}));
    Await(manager->JoinLobby(""));
    Await(manager->JoinLobby("999999"));
    Await(manager->JoinLobby("000042"));
    // The joins above failed for reasons other than a password, so nothing is waiting for a retry.
    Await(manager->RetryJoinWithPassword("1"));
    EXPECT_EQ(Await(manager->ModifyLobby({})), Result::InvalidParameters);
    EXPECT_EQ(Await(manager->SetMemberAttribute("READY", "1")), Result::InvalidState);
    EXPECT_THAT(Heard(), ElementsAre("MaxPlayers must be at least 2", "Lobby ID or Room Code is empty",
                                     "Lobby not found", "Lobby is full", "No pending join", "Not in a lobby"));
}

TEST_F(Lobby, TheReadersAnswerFromTheLobbyAsLastDescribedOrFromNothing) {
    HostPartner();
    const std::string lobbyId = manager->Session().LobbyId();
    EXPECT_EQ(Await(LobbyAttributeWriter::SetBoolAttribute(lobbyId, "GAME_STARTED", true)), Result::Success);
    // "0" is a stored value. The readers below tell it apart from the partner's READY, which was
    // not written and comes back as nullopt.
    EXPECT_EQ(Await(LobbyAttributeWriter::SetMemberAttribute(lobbyId, "READY", "0")), Result::Success);
    Step(3);

    using namespace LobbyAttributeReader;
    const online::LobbyDetails* lobby = local.Lobbies().Joined();
    EXPECT_TRUE(GetBoolAttributeFromDetails(lobby, "GAME_STARTED"));
    // A bool travels as text: true was written and is read back as "1".
    EXPECT_EQ(ReadAllAttributes(lobby).at("GAME_STARTED"), "1");
    EXPECT_EQ(ReadMemberAttribute(lobby, localId, "READY"), "0");
    EXPECT_EQ(ReadMemberAttribute(lobby, partnerId, "READY"), std::nullopt);
    EXPECT_THAT(ReadAllMemberAttributes(lobby, ProductUserId()), IsEmpty());
    EXPECT_EQ(LobbyAttributeParser::FormatMemberList(lobby->members), localId.text + "," + partnerId.text);

    const online::Attributes attributes = ReadAllAttributes(lobby);
    EXPECT_TRUE(HasAttribute(attributes, "GAME_STARTED"));
    EXPECT_TRUE(AttributeEquals(attributes, "GAME_STARTED", "1"));
    // Comparing with nullopt asks whether the attribute is absent: false for one that is there,
    // true for NOT_THERE.
    EXPECT_FALSE(AttributeEquals(attributes, "GAME_STARTED", std::nullopt));
    EXPECT_TRUE(AttributeEquals(attributes, "NOT_THERE", std::nullopt));

    // Without details the readers answer false or empty instead of failing, and ReadAllAttributes
    // also logs the case once.
    EXPECT_FALSE(GetBoolAttributeFromDetails(nullptr, "GAME_STARTED"));
    EXPECT_THAT(ReadAllMemberAttributes(nullptr, localId), IsEmpty());
    EXPECT_THAT(ReadAllAttributes(nullptr), IsEmpty());
    EXPECT_EQ(log.Take("ReadAllAttributes: LobbyDetails is null"), 1);
}

TEST_F(Lobby, ThePasswordIsAskedForRetriedAndNeverFoundBySearch) {
    PartnerHosts({{"PASSWORD", "1234"}, {"HAS_PASSWORD", "1"}});
    const auto found = Await(manager->SearchLobbies())->at(0);
    EXPECT_TRUE(found.HasPassword);
    // Both PASSWORD and HAS_PASSWORD are held back from the search result. Only the HasPassword
    // flag tells that one is needed.
    EXPECT_THAT(found.CustomAttributes, ElementsAre(testing::Key("ROOM_CODE")));

    Await(manager->JoinLobby(found.LobbyId));
    // The trailing space makes this a wrong password, as nothing is trimmed. The join stays
    // pending, so the next retry succeeds.
    Await(manager->RetryJoinWithPassword("1234 "));
    Await(manager->RetryJoinWithPassword("1234"));
    EXPECT_THAT(Heard(), ElementsAre("password?", "password!", "joined", "entered"));
    EXPECT_EQ(manager->Session().Attribute("PASSWORD"), "1234");
    // The attribute alone does not make the password count as known.
    EXPECT_FALSE(manager->Session().IsPasswordKnown());
}

TEST_F(Lobby, AGuestHearsEachStartOnceAndIgnoresHeartbeats) {
    JoinPartner();
    // The second "1" changes nothing, while "0" ends the start and lets the last "1" count as a
    // new one: four writes, two events.
    for (const char* value : {"1", "1", "0", "1"}) PartnerWrites({.attributes = {{"GAME_STARTED", value}}});
    EXPECT_THAT(Heard(), ElementsAre("started", "started"));

    memberUpdates = 0;
    PartnerWrites({.memberAttributes = {{"HEARTBEAT", "1"}}});
    // A heartbeat changes only the member's timer, not what there is to show, so no update is
    // raised. A name does raise one.
    EXPECT_EQ(memberUpdates, 0);
    PartnerWrites({.memberAttributes = {{"USER_NAME", "Aki"}}});
    EXPECT_EQ(memberUpdates, 1);
    EXPECT_EQ(manager->FindMember(partnerId)->DisplayName, "Aki");
}

TEST_F(Lobby, AGuestLearnsWhyItIsOut) {
    JoinPartner();
    // The three rounds differ in what comes before the end: a kick, a bare destruction, and a
    // destruction announced by an attribute. Only that attribute turns "HostDisconnected" into
    // "HostVoluntarilyDestroyed", so it must be written first.
    partner.Lobbies().Kick(manager->Session().LobbyId(), localId, {});
    EXPECT_THAT(Heard(), ElementsAre("Kicked"));

    JoinPartner();
    partner.Lobbies().Destroy(manager->Session().LobbyId(), {});
    EXPECT_THAT(Heard(), ElementsAre("HostDisconnected"));

    JoinPartner();
    PartnerWrites({.attributes = {{"DISSOLVE_REASON", "VOLUNTARY"}}});
    partner.Lobbies().Destroy(manager->Session().LobbyId(), {});
    EXPECT_THAT(Heard(), ElementsAre("HostVoluntarilyDestroyed"));

    int told = 0;
    // The first call consumes the pending reason, so the second finds none.
    for (int asked = 0; asked < 2; ++asked) manager->Events().ConsumePendingLobbyLeft([&](LobbyLeftReason) { ++told; });
    EXPECT_EQ(told, 1);
}

TEST_F(Lobby, AfterTheStartOnlyItsOriginalMembersMayComeBack) {
    HostPartner();
    Await(manager->StartGame());
    // A second start is accepted without a second event.
    Await(manager->StartGame());
    EXPECT_THAT(Heard(), ElementsAre("started"));
    const std::string lobbyId = manager->Session().LobbyId();

    online::Client& stranger = server.AddClient();
    server.SignIn(stranger);
    // The partner was a member at the start and may return, while the stranger is gone again once
    // the owner has had time to react.
    partner.Lobbies().Leave(lobbyId, {});
    partner.Lobbies().Join(lobbyId, "", {});
    stranger.Lobbies().Join(lobbyId, "", {});
    Step(10);
    EXPECT_THAT(manager->GetAllMemberIds(), ElementsAre(localId, partnerId));

    Await(manager->DestroyLobby());
    EXPECT_THAT(Heard(), ElementsAre("HostDestroyed"));
}

TEST_F(Lobby, AHostChangeIsForgottenInTheNextLobby) {
    JoinPartner();
    PartnerWrites({.attributes = {{"HOST_PUID", "someone else"}}});
    // The owner attribute now differs from the one at joining, although the partner still holds
    // the lobby.
    EXPECT_TRUE(manager->Session().IsHostChanged());

    JoinPartner();
    memberUpdates = 0;
    PartnerWrites({.attributes = {{"STAGE_GROUP_ID", "100001"}}});
    // In the new lobby an ordinary attribute change again raises exactly one update.
    EXPECT_EQ(memberUpdates, 1);
}

TEST_F(Lobby, TheOwnerKicksAGuestOnlyOnceItsHeartbeatHasBeenSeenToStop) {
    HostPartner();
    manager->EnableLivenessMonitoring(true);
    // Silence counts only after a first heartbeat, so 30 seconds without one do no harm.
    RunFor(30);
    PartnerWrites({.memberAttributes = {{"HEARTBEAT", "1"}}});
    // The single heartbeat is 11 seconds old at the first check and 17 at the second, so the limit
    // lies between the two.
    RunFor(11);
    EXPECT_EQ(manager->GetMemberCount(), 2);
    RunFor(6);
    EXPECT_EQ(manager->GetMemberCount(), 1);
    // Removing a silent guest raises none of the events collected here.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Lobby, AGuestGivesUpOnASilentOwnerAndCanStillEnterAnotherLobby) {
    JoinPartner();
    manager->EnableLivenessMonitoring(true);
    PartnerWrites({.memberAttributes = {{"HEARTBEAT", "1"}}});
    RunFor(17);
    EXPECT_THAT(Heard(), ElementsAre("HostDisconnected"));
    EXPECT_FALSE(manager->IsInLobby());

    Await(manager->CreateLobby({}));
    // No "VoluntaryLeave" comes first, so giving up has already cleared the old lobby.
    EXPECT_THAT(Heard(), ElementsAre("created", "entered"));
}

TEST_F(Lobby, FailedWritesGiveUpOnlyThreeInARow) {
    JoinPartner();
    manager->EnableLivenessMonitoring(true);
    // Had TooManyRequests counted as a failure, or merely been skipped, three would be reached and
    // the connection given up. It breaks the row instead.
    for (const Result result : {Result::TimedOut, Result::TimedOut, Result::TooManyRequests, Result::TimedOut}) {
        server.FailNext<protocol::UpdateLobby>(result);
    }
    // The partner sends no heartbeat in this test, so its silence is not held against it and only
    // the manager's own writes matter.
    RunFor(16);
    EXPECT_THAT(Heard(), IsEmpty());
    // From here on each write fails, so three in a row are reached within the next ten seconds.
    server.Cut(local);
    RunFor(10);
    EXPECT_THAT(Heard(), ElementsAre("LocalConnectionLost"));
}

}  // namespace
}  // namespace orvale
