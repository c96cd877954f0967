/*
 * Holds the lobby calls to their order and to what survives a bad link. Host and guest come from
 * OnlineTest, Meet seats both in one lobby, and the tests compare each player's list of noted
 * events with the exact sequence expected. A change reaches a client's cache when frames run, not
 * when the call is made. Cut drops a link, Stall leaves calls unanswered, and Restore brings the
 * link back, after which the client catches up.
 */
#include "tests/engine/online/online_test.h"

namespace orvale::online {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using OnlineLobbies = OnlineTest;

TEST_F(OnlineLobbies, TheCacheHoldsAChangeBeforeItsCompletionWhichComesBeforeItsEvent) {
    const auto id = Meet();
    host.lobbies.Update(id, {.attributes = {{"STAGE", "3"}, {"EMPTY", ""}}}, [&](Result) {
        host.events.push_back("done " + host.lobbies.Details(id)->Attribute("STAGE").value());
    });
    EXPECT_FALSE(host.lobbies.Details(id)->Attribute("STAGE"));
    Step();

    EXPECT_THAT(host.events, ElementsAre("done 3", "lobby"));
    // An attribute set to empty is present: an absent one gives no value, which would not equal
    // "".
    EXPECT_EQ(guest.lobbies.Details(id)->Attribute("EMPTY"), "");
}

TEST_F(OnlineLobbies, ChangesAreSeenOneAtATime) {
    const auto id = Meet();
    std::vector<std::string> seen;
    const auto watch = guest.lobbies.onLobbyUpdate.Subscribe(
        [&](const std::string& lobby) { seen.push_back(guest.lobbies.Details(lobby)->Attribute("STARTED").value()); });

    // All four calls go out before one Step. Were the updates applied together, each event would
    // read "1"; 1, 0, 1 shows that the cache moves on by one change per event.
    for (const auto* value : {"1", "0", "1"}) host.lobbies.Update(id, {.attributes = {{"STARTED", value}}}, {});
    host.lobbies.Destroy(id, {});
    Step();

    EXPECT_THAT(seen, ElementsAre("1", "0", "1"));
    EXPECT_THAT(guest.events, ElementsAre("lobby", "lobby", "lobby", "Closed me"));
    EXPECT_THAT(host.events, ElementsAre("lobby", "lobby", "lobby"));
    EXPECT_FALSE(host.lobbies.Joined() || guest.lobbies.Joined());
}

TEST_F(OnlineLobbies, MembersHearOfWritesKicksReturnsAndLeaving) {
    const auto id = Meet();
    Write(guest, id, {.memberAttributes = {{"READY", "1"}}});
    Do(host.lobbies, &Lobbies::Kick, id, guest.id);
    EXPECT_FALSE(guest.lobbies.Joined());
    Do(guest.lobbies, &Lobbies::Join, id, "");
    Do(guest.lobbies, &Lobbies::Leave, id);

    EXPECT_THAT(host.events, ElementsAre("attributes other", "Kicked other", "Joined other", "Left other"));
    // A player's own Leave is not noted on its side, while a kick is.
    EXPECT_THAT(guest.events, ElementsAre("attributes me", "Kicked me", "Joined me"));
}

TEST_F(OnlineLobbies, AThrowingCompletionCostsTheNextOneNothing) {
    host.lobbies.Find({}, [](Result, const auto&) { throw std::runtime_error("careless"); });
    EXPECT_EQ(Do(host.lobbies, &Lobbies::Find, LobbySearch{}), Result::Success);
    // The exception ends up as one log entry, and the Find behind it still completes.
    EXPECT_EQ(log.Take("careless"), 1);
}

TEST_F(OnlineLobbies, ACallTooLargeToSendIsRefusedWithoutBreakingTheLink) {
    const auto id = Meet();
    for (const auto size : {20'000, 70'000}) {
        EXPECT_EQ(Do(guest.lobbies, &Lobbies::Join, id, std::string(size, 'x')), Result::InvalidParameters);
    }
    EXPECT_THAT(guest.events, IsEmpty());
}

TEST_F(OnlineLobbies, ABrokenLinkKeepsItsSeatAndIsToldWhatItMissed) {
    const auto id = Meet();
    server.Cut(guest.client);
    EXPECT_EQ(Write(guest, id, {.memberAttributes = {{"HEARTBEAT", "1"}}}), Result::NoConnection);
    Write(host, id, {.attributes = {{"STAGE", "3"}}, .memberAttributes = {{"READY", "1"}}});
    // Short of the 45 seconds after which a seat is lost.
    RunFor(40);
    server.Restore(guest.client);
    RunFor(10);

    // The host noted the lobby first and the attributes second, the guest the other way round:
    // catching up does not keep the order in which changes were made.
    EXPECT_THAT(guest.events, ElementsAre("expired", "attributes other", "lobby"));
    // The guest's HEARTBEAT was refused and not sent later, or the host would have noted it.
    EXPECT_THAT(host.events, ElementsAre("lobby", "attributes me"));
    EXPECT_EQ(*guest.lobbies.Details(id), *host.lobbies.Details(id));
}

TEST_F(OnlineLobbies, TheSeatGoesAfter45Seconds) {
    Meet();
    server.Cut(guest.client);
    RunFor(44.9f);
    EXPECT_THAT(host.events, IsEmpty());
    // 44.9 + 0.2 = 45.1 seconds, just past the limit.
    RunFor(0.2f);
    EXPECT_THAT(host.events, ElementsAre("Disconnected other"));

    server.Restore(guest.client);
    RunFor(3);
    EXPECT_THAT(guest.events, ElementsAre("expired", "Closed me"));
    EXPECT_EQ(Do(guest.lobbies, &Lobbies::Create, LobbySettings{}), Result::Success);
}

TEST_F(OnlineLobbies, AGuestKickedWhileAwayLearnsThatItWasKicked) {
    const auto id = Meet();
    server.Cut(guest.client);
    Do(host.lobbies, &Lobbies::Kick, id, guest.id);
    server.Restore(guest.client);
    RunFor(3);
    EXPECT_THAT(guest.events, ElementsAre("expired", "Kicked me"));
}

TEST_F(OnlineLobbies, AnUnansweredCallTimesOutAfterFiveSeconds) {
    const auto id = Meet();
    server.Stall(guest.client);
    const auto start = clock->Seconds();
    // Unlike a cut link, which answers NoConnection, a stalled one has to run into the time limit.
    EXPECT_EQ(Do(guest.lobbies, &Lobbies::Leave, id), Result::TimedOut);
    EXPECT_NEAR(clock->Seconds() - start, 5, 0.2);

    server.Restore(guest.client);
    RunFor(3);
    EXPECT_EQ(Do(guest.lobbies, &Lobbies::Leave, id), Result::Success);
}

}  // namespace
}  // namespace orvale::online
