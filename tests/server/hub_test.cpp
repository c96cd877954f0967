/*
 * Exercises the hub in one process, with no sockets and no real clock. Client messages go in
 * encoded through Hub::Receive, and whatever the hub sends lands decoded in the Recorder that
 * stands for a connection, where a test takes it out and looks at it. Time is the fixture's now,
 * which moves when a test adds to it, and held notices, loiterers and lapsed seats are dealt with
 * when a test calls Sweep. Three accounts are signed in before each test, and their sign-ins
 * already count against the rate limits. Other tests pick network and site names of their own to
 * start with unspent limits.
 */
#include "server/online/hub.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "protocol/digest.h"

namespace orvale::server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::IsEmpty;

// Stands for the far end of a connection. Each message is decoded as it is sent, and value()
// throws on one that does not decode, so malformed output from the hub fails whichever test
// provoked it.
struct Recorder final : Outlet {
    void Send(Bytes message, bool mayDrop) override {
        // Counts the encoded size, over all messages since it was last zeroed. Caller::Take
        // empties the messages but leaves this sum, so a test that measures traffic resets it by
        // hand.
        bytes += message.size();
        messages.push_back(DecodeServerMessage(message).value());
        // A droppable message leaves a default Time in since, so a test that expects exact arrival
        // times also notices a message that was wrongly marked as droppable.
        if (mayDrop) since.emplace_back();
    }
    void SendUnreliable(Bytes message, Time arrived) override {
        // Passes false so that Send adds no entry of its own to since; the datagram gets just the
        // one below.
        Send(std::move(message), false);
        since.push_back(arrived);
    }
    void Close() override { isClosed = true; }
    void SignedIn() override { isSignedIn = true; }
    void SignedOut() override { isSignedIn = false; }
    void Accompany(Outlet& fellow) override { accompanied.push_back(&fellow); }

    std::vector<ServerMessage> messages;
    std::size_t bytes = 0;
    bool isClosed = false;
    bool isSignedIn = false;
    /// When each unreliable datagram had arrived.
    std::vector<Time> since;
    // Borrowed pointers, which the tests compare or count but do not follow.
    std::vector<Outlet*> accompanied;
};

// A cheap handle to one connection. Copies share the same Recorder, so taking the messages through
// one copy empties it for the others too. Connect leaves id unset; SignedIn fills it in, and a
// test that signs in by hand must do so itself before using it as a peer.
struct Caller {
    Hub::SessionId session;
    std::shared_ptr<Recorder> outlet;
    ProductUserId id;

    // Leaves an empty inbox behind. It can be const because the messages belong to the shared
    // Recorder and not to the handle.
    std::vector<ServerMessage> Take() const { return std::exchange(outlet->messages, {}); }
};

class HubTest : public testing::Test {
protected:
    Caller Connect(const std::string& network = "home", const std::string& site = {}) {
        const auto outlet = std::make_shared<Recorder>();
        return {hub.Open(outlet, {.network = network, .site = site}, now), outlet};
    }

    // Each call makes a new random credential. A test that wants to come back to the same account
    // has to keep the returned value and sign in with it again.
    static SignIn NewAccount() { return {.credential = {.token = RandomHex(32)}, .createAccount = true}; }

    // Makes a new account each time, which spends from the origin's allowance for requests and for
    // new accounts. The result is not checked here: a test that may be refused looks at
    // id.IsValid().
    Caller SignedIn(const std::string& network = "home", const std::string& site = {}) {
        auto caller = Connect(network, site);
        caller.id = Ask(caller, NewAccount()).user;
        return caller;
    }

    // Goes through the real encoding, so the hub's decoder is tested along the way. The sender's
    // inbox is left alone, and no answer is expected.
    void Send(const Caller& from, const ClientMessage& message) {
        hub.Receive(from.session, EncodeClientMessage(message), now);
    }

    // Relies on the hub answering before Receive returns and on the reply being the first message
    // sent to the caller. Whatever waited in the inbox is thrown away, and so is anything that
    // follows the reply. Notices that a test wants to see must therefore be taken before the same
    // caller asks again.
    Reply Ask(const Caller& from, const Call& call) {
        from.Take();
        // The same number serves all requests, as replies are told apart by when they arrive and
        // not by number.
        Send(from, Request{7, call});
        return std::get<Reply>(from.Take().at(0));
    }

    Result Do(const Caller& from, const Call& call) { return Ask(from, call).result; }

    // Takes two requests, since a lobby stays hidden until its first attributes are written. A
    // refused creation throws at value(), while a refused update is recorded as a failure and the
    // id is returned all the same.
    std::string Open(const Caller& owner, const Attributes& attributes, const LobbySettings& settings = {}) {
        const auto id = Ask(owner, CreateLobby{settings}).lobby.value().lobbyId;
        EXPECT_EQ(Do(owner, UpdateLobby{id, {.attributes = attributes}}), Result::Success);
        return id;
    }

    // Searches as the stranger, who comes from another network, and empties its inbox in doing so.
    // Only the matches are returned, so a test that cares about the result code has to ask for
    // itself.
    std::vector<LobbyDetails> Find(const Attributes& parameters, const std::string& id = {}) {
        return Ask(stranger, FindLobbies{{20, id, parameters}}).found;
    }

    // Starts well past zero, so that now - 1s is still a positive time, distinct from the default
    // Time that the Recorder notes. The order of these members matters: the hub is built on the
    // store, and the callers below sign in through the hub at this time while the fixture is being
    // constructed.
    Time now = Time(1h);
    Store store;
    // Runs with the default limits, which the tests read again through Limits(). A line logged by
    // the hub counts as a failure, so no test may provoke one.
    Hub hub{store, Limits(), [](std::string_view line) { ADD_FAILURE() << line; }};
    // The host and the guest share the network "home" and so draw on one origin's allowance,
    // whereas the stranger has its own.
    const Caller host = SignedIn();
    const Caller guest = SignedIn();
    const Caller stranger = SignedIn("elsewhere");
    const Attributes locked{{"ROOM_CODE", "123456"}, {"HAS_PASSWORD", "1"}, {"PASSWORD", "0042"}};
};

TEST_F(HubTest, OnlyItsOwnAccountReplacesACredentialWhichThenLeadsNowhere) {
    const auto former = NewAccount();
    const auto caller = Connect();
    const auto user = Ask(caller, former).user;
    const Credential renewed{.token = RandomHex(32)};
    // Being signed in is not enough: the credential to be replaced must be given correctly as
    // well.
    EXPECT_EQ(Do(caller, ReplaceCredential{{.token = RandomHex(32)}, renewed}), Result::InvalidCredentials);
    EXPECT_EQ(Do(caller, ReplaceCredential{former.credential, renewed}), Result::Success);
    const auto other = NewAccount();
    // Signs the other account in once, so that its credential is taken when the caller tries to
    // move to it.
    Ask(Connect(), other);
    EXPECT_EQ(Do(caller, ReplaceCredential{renewed, other.credential}), Result::DuplicateNotAllowed);

    // Does not ask for a new account, so a credential that leads nowhere is refused instead of
    // quietly creating one.
    EXPECT_EQ(Do(Connect(), SignIn{former.credential}), Result::InvalidUser);
    EXPECT_EQ(Ask(Connect(), SignIn{renewed}).user, user);
}

TEST_F(HubTest, ALobbyIsHiddenUntilItsFirstAttributesAreWritten) {
    const auto id = Ask(host, CreateLobby{}).lobby->lobbyId;
    // Writing a member's attributes does not reveal the lobby; only the lobby's own attributes do.
    Do(host, UpdateLobby{id, {.memberAttributes = {{"READY", "1"}}}});
    EXPECT_THAT(Find({}), IsEmpty());
    EXPECT_THAT(Find({}, id), IsEmpty());
    EXPECT_EQ(Do(guest, JoinLobby{id}), Result::NotFound);

    Do(host, UpdateLobby{id, {.attributes = {{"ROOM_CODE", "1"}}}});
    EXPECT_EQ(Find({{"ROOM_CODE", "1"}}).size(), 1);
    EXPECT_THAT(Find({{"ROOM_CODE", "1"}, {"STAGE", "2"}}), IsEmpty());
    EXPECT_EQ(Do(guest, JoinLobby{id}), Result::Success);
    // The default settings seat two, and the host and the guest have filled them.
    EXPECT_EQ(Do(stranger, JoinLobby{id}), Result::LimitExceeded);
}

TEST_F(HubTest, ThePermissionLevelDecidesHowALobbyIsFound) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.permissionLevel = LobbyPermissionLevel::Joinviapresence});
    // A search without parameters must not list such a lobby, while one that names its code finds
    // it.
    EXPECT_THAT(Find({}), IsEmpty());
    EXPECT_EQ(Find({{"ROOM_CODE", "1"}}).size(), 1);

    Do(host, UpdateLobby{id, {.permissionLevel = LobbyPermissionLevel::Inviteonly}});
    EXPECT_THAT(Find({}, id), IsEmpty());
    // The answer is the same as for a lobby that does not exist, so it does not give away that
    // there is one.
    EXPECT_EQ(Do(guest, JoinLobby{id}), Result::NotFound);
}

TEST_F(HubTest, ThePasswordIsForMembersEyesOnly) {
    const auto id = Open(host, locked);
    EXPECT_EQ(Find({}).at(0).attributes, (Attributes{{"ROOM_CODE", "123456"}, {"HAS_PASSWORD", "1"}}));
    // Even the right value finds nothing. Otherwise a search could confirm a password without
    // being counted as a guess.
    EXPECT_THAT(Find({{"PASSWORD", "0042"}}), IsEmpty());

    // Passwords are compared as exact text: "42" has the same number value as "0042" and "0042 "
    // differs by a space, yet both are wrong.
    for (const auto* wrong : {"", "42", "0042 "}) {
        const auto refused = Ask(guest, JoinLobby{id, wrong});
        EXPECT_EQ(refused.result, Result::WrongPassword);
        EXPECT_FALSE(refused.lobby);
    }
    EXPECT_EQ(Ask(guest, JoinLobby{id, "0042"}).lobby.value().Attribute("PASSWORD"), "0042");
}

TEST_F(HubTest, WrongGuessesAreChargedToTheAccountTheOriginAndTheSiteBeforeAnyComparison) {
    const auto id = Open(host, locked);
    const SignIn account = NewAccount();
    const auto guesser = Connect("elsewhere");
    Ask(guesser, account);
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(Do(guesser, CheckPassword{id, "1"}), Result::WrongPassword);
    // The right password is refused too, which shows that the allowance is checked before the
    // comparison. Were it compared first, the answer would tell a guesser that it had hit.
    EXPECT_EQ(Do(guesser, CheckPassword{id, "0042"}), Result::TooManyRequests);
    // A new account on the same network is held back by the origin, and below the old account on a
    // new network is held back by the account.
    EXPECT_EQ(Do(SignedIn("elsewhere"), JoinLobby{id, "0042"}), Result::TooManyRequests);
    const auto moved = Connect("farther");
    Ask(moved, account);
    EXPECT_EQ(Do(moved, JoinLobby{id, "0042"}), Result::TooManyRequests);
    EXPECT_EQ(Do(guest, JoinLobby{id, "0042"}), Result::Success);

    std::vector<std::string> others;
    for (int network = 0; network < 4; ++network) {
        // Each round has a new lobby and a new owner, so these guesses do not fall on the first
        // lobby, and no owner gives up an earlier lobby by opening the next.
        others.push_back(Open(SignedIn("owner"),
                              {{"ROOM_CODE", std::to_string(network)}, {"HAS_PASSWORD", "1"}, {"PASSWORD", "0042"}}));
        const auto neighbour = SignedIn("2001:db8:0:" + std::to_string(network), "2001:db8:0");
        for (int guess = 0; guess < 5; ++guess) Do(neighbour, CheckPassword{others.back(), "1"});
    }
    // Account and network are both new here, so only the site is left to refuse it, after 4
    // networks with 5 guesses each.
    EXPECT_EQ(Do(SignedIn("2001:db8:0:9", "2001:db8:0"), CheckPassword{id, "0042"}), Result::TooManyRequests);

    now += 30s;
    // 30 s give the account one guess back. It is spent on one lobby, and the next attempt is
    // refused at another, so the allowance goes with the account and not with the lobby.
    EXPECT_EQ(Do(moved, CheckPassword{others[0], "1"}), Result::WrongPassword);
    EXPECT_EQ(Do(moved, CheckPassword{others[1], "0042"}), Result::TooManyRequests);
}

TEST_F(HubTest, StrangersWhoKeepGuessingNeverLockOutTheGuestWhoKnowsThePassword) {
    // 40 strangers guess every 10 s, each from an IPv4 address of its own or from an IPv6 /48 of its own, and after
    // each wrong guess with a new account, and on IPv6 from a new /64, as those are cheap to multiply.
    int fresh = 0;
    const std::function<Caller(int)> kinds[] = {
        [&](int stranger) { return SignedIn("stranger " + std::to_string(stranger)); },
        [&](int stranger) {
            const auto site = "2001:db8:" + std::to_string(stranger);
            return SignedIn(site + ":" + std::to_string(++fresh), site);
        },
    };
    for (const auto& newGuesser : kinds) {
        // Both rounds use the same room code, so the host's first lobby must be gone when the
        // second opens, or its attributes would be refused as duplicates.
        const auto id = Open(host, locked);
        std::vector<Caller> strangers;
        for (int stranger = 0; stranger < 40; ++stranger) strangers.push_back(newGuesser(stranger));
        const auto start = now;
        int compared = 0;
        for (int minute = 1; minute <= 150; ++minute) {
            for (int second = 0; second < 60; second += 10, now += 10s) {
                for (int stranger = 0; stranger < 40; ++stranger) {
                    // Refused attempts do not count. Only a wrong password that was really
                    // compared brings the strangers closer, and only then is the account worth
                    // replacing.
                    if (Do(strangers[stranger], JoinLobby{id, "1"}) != Result::WrongPassword) continue;
                    ++compared;
                    strangers[stranger] = newGuesser(stranger);
                }
            }
            if (minute % 10 == 0) {
                const auto rightful = SignedIn("guest " + std::to_string(minute));
                EXPECT_EQ(Do(rightful, JoinLobby{id, "0042"}), Result::Success) << minute;
                // Frees the second of the two seats. If the guest stayed, the next one would find
                // the lobby full even with the right password.
                Do(rightful, LeaveLobby{id});
            }
        }
        const double perSecond = compared / std::chrono::duration<double>(now - start).count();
        // Four digits make 10,000 passwords, and trying them all must take more than a day. Over
        // the 9,000 s simulated, that allows at most 1,041 compared guesses: 10,000 / (1,041 /
        // 9,000) is about 86,455 s, just over the 86,400 s of a day.
        EXPECT_GT(std::chrono::duration<double>(10'000 / perSecond * 1s), 24h) << perSecond << " guesses a second";
    }
}

TEST_F(HubTest, OneOriginLooksUpAboutOneLobbyASecondWhileAPlayerTypingACodeIsNeverRefused) {
    Open(host, {{"ROOM_CODE", "123456"}});
    const auto lookUp = [&](const Caller& caller, const std::string& code) {
        return Ask(caller, FindLobbies{{1, {}, {{"ROOM_CODE", code}}}});
    };
    std::vector<SignIn> accounts;
    std::vector<Caller> sweepers;
    for (int account = 0; account < 20; ++account) {
        accounts.push_back(NewAccount());
        // All sweepers share one network but have accounts of their own, so what holds them back
        // together is the limit on the origin.
        sweepers.push_back(Connect("sweeper"));
        Ask(sweepers.back(), accounts.back());
    }

    const auto start = now;
    int answered = 0;
    for (int tick = 1; tick <= 600; ++tick, now += 100ms) {
        for (auto& sweeper : sweepers) answered += lookUp(sweeper, std::to_string(tick)).result == Result::Success;
        // Every 5 s the sweepers come back on new sockets with the same accounts, which must not
        // win them a fresh allowance.
        if (tick % 50 == 0) {
            for (std::size_t which = 0; which < sweepers.size(); ++which) {
                sweepers[which] = Connect("sweeper");
                Ask(sweepers[which], accounts[which]);
            }
        }
        if (tick % 100 == 0) {
            const auto player = SignedIn("player " + std::to_string(tick));
            // Five mistyped codes, each looked up both as an attribute and as an id, and then the
            // right one make 11 look-ups with no time passing between them. All must be answered
            // while the sweepers keep their own origin's limit spent.
            for (int typed = 0; typed < 5; ++typed) {
                EXPECT_EQ(lookUp(player, "12345" + std::to_string(typed)).result, Result::Success);
                EXPECT_EQ(Ask(player, FindLobbies{{1, "12345" + std::to_string(typed), {}}}).result, Result::Success);
            }
            EXPECT_EQ(lookUp(player, "123456").found.size(), 1);
        }
    }
    const auto seconds = std::chrono::duration<double>(now - start).count();
    // A burst of 20, then one a second, with one to spare: after 60 s at most 81 of the 12,000
    // look-ups may have been answered.
    EXPECT_LE(answered, 20 + seconds + 1);
    // Leaves out the burst and asks how long a sweep of all six-digit codes takes at the steady
    // rate. With 81 answered it is 61 in 60 s, or about 11 days, which is beyond the week
    // required.
    EXPECT_GT(std::chrono::duration<double>(1'000'000 / ((answered - 20) / seconds) * 1s), 24h * 7);
}

TEST_F(HubTest, TwoLiveLobbiesNeverShareARoomCode) {
    const auto first = Open(host, {{"ROOM_CODE", "1"}});
    const auto second = Open(guest, {{"ROOM_CODE", "2"}});
    const UpdateLobby take{second, {.attributes = {{"ROOM_CODE", "1"}, {"OTHER", "x"}}}};
    const auto refused = Ask(guest, take);
    EXPECT_EQ(refused.result, Result::DuplicateNotAllowed);
    // The update is all or nothing: as the code is taken, OTHER is not written either.
    EXPECT_EQ(refused.lobby->attributes, (Attributes{{"ROOM_CODE", "2"}}));

    Do(host, DestroyLobby{first});
    EXPECT_EQ(Do(guest, take), Result::Success);
    // The guest's move to code 1 has released code 2, so the host can take it at once. Open itself
    // checks that the update succeeds.
    Open(host, {{"ROOM_CODE", "2"}});
}

TEST_F(HubTest, OnlyTheOwnerRulesAndStrangersGetNowhere) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}});
    Do(guest, JoinLobby{id});
    Open(stranger, {{"ROOM_CODE", "2"}});
    const auto anonymous = Connect();
    // Drops the notice of the guest's join, so that the last check sees only what the refused
    // calls caused. The host must not ask anything until then, as that would empty its inbox.
    host.Take();

    const std::vector<Call> calls{UpdateLobby{id, {.attributes = {{"A", "1"}}}},
                                  UpdateLobby{id, {.removedAttributes = {"ROOM_CODE"}}},
                                  UpdateLobby{id, {.maxMembers = 4}}, KickMember{id, host.id}, DestroyLobby{id}};
    // The answer depends on who asks: a member learns that it is not the owner, an outsider is
    // told that there is no such lobby, and a socket that is not signed in gets no further than
    // that.
    for (const auto& call : calls) {
        EXPECT_EQ(Do(guest, call), Result::LobbyNotOwner);
        EXPECT_EQ(Do(stranger, call), Result::NotFound);
        EXPECT_EQ(Do(anonymous, call), Result::InvalidUser);
    }
    // The stranger does own this lobby, but the guest sits in another one, and owning one lobby
    // gives no power over the members of the next.
    EXPECT_EQ(Do(stranger, KickMember{Find({{"ROOM_CODE", "2"}}).at(0).lobbyId, guest.id}), Result::NotFound);
    EXPECT_THAT(host.Take(), IsEmpty());
}

TEST_F(HubTest, EnteringALobbyGivesUpTheOldSeatButARefusalDoesNot) {
    const auto old = Open(guest, {{"ROOM_CODE", "1"}});
    const auto id = Open(host, locked);
    // A refusal still carries the lobby in which the caller sits, here the old one, so the seat is
    // given up only once the new one is won.
    EXPECT_EQ(Ask(guest, JoinLobby{id, "1"}).lobby->lobbyId, old);
    EXPECT_EQ(Ask(guest, JoinLobby{id, "0042"}).lobby->lobbyId, id);
    EXPECT_THAT(Find({}, old), IsEmpty());
    // Joining the lobby one is already in succeeds without seating the member twice.
    EXPECT_EQ(Ask(guest, JoinLobby{id, "0042"}).lobby->members.size(), 2);
}

TEST_F(HubTest, WhatALobbyHoldsIsBounded) {
    EXPECT_EQ(Do(host, CreateLobby{{.maxMembers = 17}}), Result::InvalidParameters);
    const auto id = Open(host, {{"ROOM_CODE", "1"}});
    Do(guest, JoinLobby{id});
    // Two are seated, so the limit cannot be lowered to one.
    EXPECT_EQ(Do(host, UpdateLobby{id, {.maxMembers = 1}}), Result::InvalidParameters);
    EXPECT_EQ(Do(host, UpdateLobby{id, {.attributes = {{"A", std::string(1001, 'x')}}}}), Result::InvalidParameters);

    // Writes one new key after another, "0", "1" and so on, and returns how many were accepted
    // before the first refusal. The field chooses between the lobby's attributes and the writer's
    // own. The loop has no other end, so it relies on the hub refusing at some point.
    const auto accepted = [&](const Caller& writer, Attributes LobbyModification::* field, std::size_t bytes) {
        for (int count = 0;; ++count) {
            LobbyModification modification;
            (modification.*field)[std::to_string(count)] = std::string(bytes, 'x');
            if (Do(writer, UpdateLobby{id, modification}) != Result::Success) return count;
        }
    };
    // Large values run into a bound on the total size, and the single-byte ones below into a bound
    // on the number of keys.
    EXPECT_EQ(accepted(host, &LobbyModification::attributes, 1000), 4);
    EXPECT_EQ(accepted(guest, &LobbyModification::memberAttributes, 1), 32);
}

TEST_F(HubTest, AMembersWritesCostTheOthersTheirOwnSizeAndTheWriterAllThatTheyCause) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 16});
    Attributes full;
    for (const auto* key : {"A", "B", "C", "D"}) full[key] = std::string(MaxValueBytes, 'x');
    std::vector<Caller> members{host};
    for (int member = 1; member < 16; ++member) {
        members.push_back(SignedIn(std::to_string(member)));
        Do(members.back(), JoinLobby{id});
    }
    for (const auto& member : members) Do(member, UpdateLobby{id, {.memberAttributes = full}});
    // What was held of that goes out, and the members' rates rest.
    now += 10s;
    hub.Sweep(now);
    now += 10s;
    for (const auto& member : members) {
        member.Take();
        // Done apart from Take, which does not reset the count.
        member.outlet->bytes = 0;
    }

    const auto& writer = members.back();
    // The writer is the last of the 16, and the span covers the 15 before it, the host included.
    // Both refer into members, which must not grow from here on.
    const auto others = std::span(members).first(15);
    const auto write = [&](const std::string& value) {
        return Do(writer, UpdateLobby{id, {.memberAttributes = {{"READY", value}}}});
    };
    write("1");
    // A write sends the writer's attributes and not the whole lobby, in which 16 members have each
    // filled up theirs.
    for (const auto& member : others) EXPECT_LT(member.outlet->bytes, 2 * MaxAttributeBytes);

    // Each of the others hears of a burst of writes at its own rate, and then of the last.
    for (int writes = 2; writes <= 30; ++writes) write(std::to_string(writes));
    for (const auto& member : others) {
        // Counts the notice of the first write as well, as nothing has been taken since. Of 30
        // writes, each member has heard only the burst so far.
        EXPECT_EQ(member.Take().size(), Limits().notices.burst);
    }
    now += 1s;
    hub.Sweep(now);
    for (const auto& member : others) {
        const auto told = member.Take();
        // The writes held back come as a single notice with the latest value, not as one notice
        // for each write.
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(std::get<LobbyNotice>(told[0]).memberAttributes.at("READY"), "30");
    }

    // What a member's coming and going makes the server send at once is charged to its account and its origin, on
    // whichever socket: each time, the whole lobby to 15 members.
    now += 10s;
    const auto account = NewAccount();
    const auto churner = Connect("churner");
    // All 16 seats are taken, so the writer has to leave before the churner can come in.
    Do(writer, LeaveLobby{id});
    Ask(churner, account);
    int moves = 0;
    // Even moves join and odd ones leave. The limit of 100 ends the loop should no refusal come,
    // and the check below would then report it.
    for (Result result = Result::Success; result != Result::TooManyRequests && moves < 100; ++moves) {
        result = Do(churner, moves % 2 == 0 ? Call(JoinLobby{id}) : Call(LeaveLobby{id}));
    }
    // The divisor is a generous size for one move: the whole lobby of 16 members, sent to 15. The
    // bound allows twice as many moves as the burst pays for at that size, plus two, and moves
    // includes the refused one.
    EXPECT_LT(moves, 2 * Limits().noticeBytes.perAccount.burst / (15 * 16 * MaxAttributeBytes) + 2);
    const auto again = Connect("elsewhere again");
    Ask(again, account);
    // The account is known from before but the origin is new, so the account refuses. The next
    // line turns this round, with a new account on the spent origin.
    EXPECT_EQ(Do(again, JoinLobby{id}), Result::TooManyRequests);
    EXPECT_EQ(Do(SignedIn("churner"), JoinLobby{id}), Result::TooManyRequests);
    EXPECT_EQ(Do(SignedIn("elsewhere again"), FindLobbies{}), Result::Success);
}

TEST_F(HubTest, AMemberOfABusyLobbyHearsAFewNoticesASecondThatTellItAllThatChanged) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 16});
    Do(guest, JoinLobby{id});
    const auto known = Ask(guest, UpdateLobby{id, {.memberAttributes = {{"READY", "0"}}}}).lobby.value();
    guest.Take();
    std::vector<Caller> churners;
    // Each churner has a network of its own, so that none uses up another's allowance.
    for (int churner = 0; churner < 8; ++churner) churners.push_back(SignedIn("churner " + std::to_string(churner)));

    // For ten seconds the churners come, write and go as fast as they may, and the guest writes now and then.
    const auto start = now;
    for (int tick = 0; tick < 1000; ++tick, now += 10ms) {
        for (std::size_t which = 0; which < churners.size(); ++which) {
            const auto& churner = churners[which];
            // Staggers the churners, so that at each tick some join, some write and some leave. At
            // the last tick, 999, churners 0, 3 and 6 join, 1, 4 and 7 write, and 2 and 5 leave.
            // Results are ignored, as early writes and moves beyond the limits are bound to be
            // refused.
            switch ((tick + which) % 3) {
                case 0: Do(churner, JoinLobby{id}); break;
                case 1: Do(churner, UpdateLobby{id, {.memberAttributes = {{"N", std::to_string(tick)}}}}); break;
                default: Do(churner, LeaveLobby{id});
            }
        }
        if (tick % 100 == 0) Do(guest, UpdateLobby{id, {.memberAttributes = {{"READY", std::to_string(tick)}}}});
        if (tick == 995) Do(host, UpdateLobby{id, {.attributes = {{"STAGE", "2"}}}});
    }
    std::vector<LobbyNotice> notices;
    const auto collect = [&] {
        for (auto& message : guest.Take()) {
            if (auto* notice = std::get_if<LobbyNotice>(&message)) notices.push_back(std::move(*notice));
        }
    };
    collect();
    const auto seconds = std::chrono::duration<double>(now - start).count();
    const auto& rate = Limits().notices;
    // Those of its own writes come at once, besides.
    EXPECT_LE(notices.size(), rate.burst + rate.perSecond * seconds + 10 + 1) << notices.size();
    now += 5s;
    hub.Sweep(now);
    collect();

    // Taken in order as the game takes them, they leave the guest with the lobby as it is, each telling of a member
    // that is there when it joins or writes, and of each newcomer that it joined.
    auto lobby = known;
    std::set<ProductUserId> joined;
    for (const auto& notice : notices) {
        EXPECT_EQ(notice.lobbyId, id);
        // Notices of other kinds carry the whole lobby, which replaces the copy. One about a
        // member's attributes carries just those, so the member must already be in the copy, or
        // the order of the notices was wrong.
        if (notice.change != LobbyChange::MemberAttributes) {
            lobby = notice.lobby.value();
            if (notice.status == LobbyMemberStatus::Joined && notice.change == LobbyChange::MemberStatus) {
                EXPECT_TRUE(lobby.FindMember(notice.member));
                joined.insert(notice.member);
            }
            continue;
        }
        const auto member = std::ranges::find(lobby.members, notice.member, &LobbyMember::id);
        ASSERT_NE(member, lobby.members.end());
        member->attributes = notice.memberAttributes;
    }
    // The lobby as the hub holds it, which the guest's copy must equal. The name hides the
    // fixture's clock from here to the end of the test.
    const auto now = Ask(host, FindLobbies{{1, id, {}}}).lobby.value();
    EXPECT_EQ(lobby, now);
    EXPECT_EQ(lobby.Attribute("STAGE"), "2");
    for (const auto& member : now.members) {
        if (!known.FindMember(member.id)) EXPECT_TRUE(joined.contains(member.id));
    }
    // Makes sure that some churners are still seated, or the comparison would have covered little
    // more than the host and the guest.
    EXPECT_GT(now.members.size(), 2);
}

TEST_F(HubTest, ANewcomersMessagesReachABusyMemberOnlyAfterTheNoticeOfItsJoin) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 16});
    // Twelve joins and twelve writes with no time passing use up the host's rate, so that notices
    // about the newcomers are held back.
    for (int member = 0; member < 12; ++member) {
        const auto honest = SignedIn();
        Do(honest, JoinLobby{id});
        Do(honest, UpdateLobby{id, {.memberAttributes = {{"READY", "1"}}}});
    }
    host.Take();
    const auto say = [&](const Caller& from, PeerMessageKind kind, std::size_t size) {
        Send(from, PeerMessage{.peer = host.id, .kind = kind, .socket = "GAME", .data = Bytes(size)});
    };
    // The first waits for the held notices, the second has more to say than may wait, the third waits for the host's
    // rate.
    const std::vector<Caller> newcomers{SignedIn(), SignedIn(), SignedIn()};
    Do(newcomers[0], JoinLobby{id});
    say(newcomers[0], PeerMessageKind::Unreliable, 1);
    say(newcomers[0], PeerMessageKind::Reliable, 1);
    Do(newcomers[1], JoinLobby{id});
    for (int message = 0; message < 80; ++message) say(newcomers[1], PeerMessageKind::Reliable, 1000);
    Do(newcomers[2], JoinLobby{id});
    say(newcomers[2], PeerMessageKind::Reliable, 1);
    auto messages = host.Take();
    const auto isFrom = [](const Caller& sender) {
        return [&](const ServerMessage& message) {
            const auto* relayed = std::get_if<PeerMessage>(&message);
            return relayed && relayed->peer == sender.id;
        };
    };
    // 80,000 bytes are more than may wait, so the notice of the join has to go out early, followed
    // by the messages, without time passing.
    EXPECT_EQ(std::ranges::count_if(messages, isFrom(newcomers[1])), 80);
    EXPECT_EQ(std::ranges::count_if(messages, isFrom(newcomers[2])), 0);
    now += 5s;
    hub.Sweep(now);
    // Appended behind what came earlier, since the check below depends on the order of arrival.
    std::ranges::move(host.Take(), std::back_inserter(messages));

    // Taken in order, each message comes from a member that the host has been told of, and no reliable one is lost.
    std::set<ProductUserId> told;
    std::map<ProductUserId, int> heard;
    int untold = 0;
    for (const auto& message : messages) {
        if (const auto* notice = std::get_if<LobbyNotice>(&message); notice && notice->lobby) {
            // Each notice that carries the lobby replaces what the host knows, so a member missing
            // from it no longer counts as told of. The set starts empty, and a message ahead of
            // the first such notice would be counted as untold.
            told.clear();
            for (const auto& member : notice->lobby->members) told.insert(member.id);
        } else if (const auto* relayed = std::get_if<PeerMessage>(&message)) {
            untold += told.contains(relayed->peer) ? 0 : 1;
            if (relayed->kind == PeerMessageKind::Reliable) ++heard[relayed->peer];
        }
    }
    EXPECT_EQ(untold, 0);
    // Counts reliable messages only. The first newcomer's unreliable one may be lost, but if it
    // arrives, it too must come after the notice of the join.
    EXPECT_EQ(heard, (std::map<ProductUserId, int>{{newcomers[0].id, 1}, {newcomers[1].id, 80}, {newcomers[2].id, 1}}));
}

TEST_F(HubTest, WhatIsHeldForAMemberGoesOutBeforeTheNoticeThatPutsItOut) {
    for (const bool isKick : {false, true}) {
        const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 3});
        Do(guest, JoinLobby{id});
        const auto churner = SignedIn("churner");
        // Ten joins and ten leaves spend the guest's rate, so that the owner's next change is held
        // back. The last move is a leave, so the churner must be missing from the state that the
        // guest is finally told.
        for (int move = 0; move < 20; ++move) Do(churner, move % 2 == 0 ? Call(JoinLobby{id}) : Call(LeaveLobby{id}));
        guest.Take();
        Do(host, UpdateLobby{id, {.attributes = {{"DISSOLVE_REASON", "VOLUNTARY"}}}});
        Do(host, isKick ? Call(KickMember{id, guest.id}) : Call(DestroyLobby{id}));

        const auto told = guest.Take();
        ASSERT_GE(told.size(), 2);
        const auto& last = std::get<LobbyNotice>(told.back());
        EXPECT_EQ(last.status, isKick ? LobbyMemberStatus::Kicked : LobbyMemberStatus::Closed);
        EXPECT_FALSE(last.lobby);
        // The change held back must arrive just before the final notice, which carries no lobby.
        // Otherwise the guest would never learn the reason.
        const auto& before = std::get<LobbyNotice>(told[told.size() - 2]);
        EXPECT_EQ(before.lobby.value().Attribute("DISSOLVE_REASON"), "VOLUNTARY");
        EXPECT_FALSE(before.lobby->FindMember(churner.id));
        now += 10s;
        if (isKick) Do(host, DestroyLobby{id});
        Do(churner, LeaveLobby{id});
    }
}

TEST_F(HubTest, NeitherAFullMemoryOfGuessersNorATypoKeepsTheGuestOut) {
    const auto id = Open(host, locked);
    // Strangers keep the lobby's limit spent, and one has guessed wrong enough to be held back.
    const auto persistent = SignedIn("persistent");
    for (int guess = 0; guess < 3; ++guess) EXPECT_EQ(Do(persistent, CheckPassword{id, "1"}), Result::WrongPassword);
    for (int stranger = 0; stranger < 20; ++stranger) {
        EXPECT_EQ(Do(SignedIn("stranger " + std::to_string(stranger)), JoinLobby{id, "1"}), Result::WrongPassword);
    }
    // Three guesses are fewer than the five that an account may make at once, as another test
    // shows. It is the lobby's own spent limit that refuses this one, while newcomers are still
    // heard.
    EXPECT_EQ(Do(persistent, JoinLobby{id, "0042"}), Result::TooManyRequests);
    // A typo costs the guest nothing.
    const auto typist = SignedIn("typist");
    EXPECT_EQ(Do(typist, JoinLobby{id, "0043"}), Result::WrongPassword);
    EXPECT_EQ(Do(typist, JoinLobby{id, "0042"}), Result::Success);
    // Gives the second seat back, which the guest needs further down.
    Do(typist, LeaveLobby{id});

    // 512 origins, each guessing once, fill what the lobby remembers.
    for (int stranger = 0; stranger < 512; ++stranger) {
        Do(SignedIn("filler " + std::to_string(stranger)), CheckPassword{id, "1"});
    }
    EXPECT_EQ(Do(SignedIn("guest"), JoinLobby{id, "0042"}), Result::Success);
    // A newcomer who guesses wrong then is held back while its own budget has yet to rest: 30 s for one guess.
    const auto newcomer = SignedIn("newcomer");
    EXPECT_EQ(Do(newcomer, CheckPassword{id, "1"}), Result::WrongPassword);
    EXPECT_EQ(Do(newcomer, CheckPassword{id, "0042"}), Result::TooManyRequests);
    now += 30s;
    // Checks the password without taking a seat, so it succeeds even though the lobby is full by
    // now.
    EXPECT_EQ(Do(newcomer, CheckPassword{id, "0042"}), Result::Success);
}

TEST_F(HubTest, DatagramsPassOnlyBetweenMembersAndBearTheirTrueSender) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}});
    Do(guest, JoinLobby{id});
    Open(stranger, {{"ROOM_CODE", "2"}});
    host.Take();
    const PeerMessage toHost{.peer = host.id, .socket = "GAME", .channel = 2, .data = {1, 2}};

    // Neither someone from another lobby nor the host itself can send the host a datagram this
    // way.
    Send(stranger, toHost);
    Send(host, toHost);
    EXPECT_THAT(host.Take(), IsEmpty());

    Send(guest, toHost);
    const auto relayed = std::get<PeerMessage>(host.Take().at(0));
    // The same field names the recipient on the way in and the sender on the way out. The hub
    // fills in the sender from the session.
    EXPECT_EQ(relayed.peer, guest.id);
    EXPECT_EQ(relayed.data, toHost.data);

    Do(host, KickMember{id, guest.id});
    Send(guest, toHost);
    EXPECT_THAT(host.Take(), IsEmpty());
}

TEST_F(HubTest, ADatagramFollowsItsPeerAsTheLobbyAndThePeersSocketChange) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 3});
    Do(guest, JoinLobby{id});
    const auto account = NewAccount();
    auto third = Connect();
    third.id = Ask(third, account).user;
    Do(third, JoinLobby{id});
    // True only if exactly one message arrives and it is the datagram from that sender. Both
    // inboxes are emptied first, so that earlier notices do not spoil the count.
    const auto reaches = [&](const Caller& to, const Caller& from) {
        from.Take();
        to.Take();
        Send(from, PeerMessage{.peer = to.id, .socket = "GAME", .data = {9}});
        const auto messages = to.Take();
        const auto* relayed = messages.size() == 1 ? std::get_if<PeerMessage>(&messages[0]) : nullptr;
        return relayed && relayed->peer == from.id && relayed->data == Bytes{9};
    };

    // Turn about to two peers, each datagram to its own.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(reaches(guest, host));
        EXPECT_TRUE(reaches(third, host));
    }
    Do(guest, LeaveLobby{id});
    EXPECT_FALSE(reaches(guest, host));
    Do(guest, JoinLobby{id});
    EXPECT_TRUE(reaches(guest, host));

    // A peer back on a new socket is reached there, and its broken socket no more.
    EXPECT_TRUE(reaches(third, host));
    hub.Lose(third.session, now);
    EXPECT_FALSE(reaches(third, host));
    auto back = Connect();
    // The lobby's id in the sign-in claims the seat kept for the account. The member's id stays
    // the same, so the host addresses it as before.
    back.id = Ask(back, SignIn{account.credential, false, id}).user;
    EXPECT_TRUE(reaches(back, host));
    EXPECT_THAT(third.Take(), IsEmpty());

    // The owner's seat given up once its time ran out while away, the lobby closes, and its members no longer reach
    // each other.
    EXPECT_TRUE(reaches(back, guest));
    hub.Lose(host.session, now);
    EXPECT_TRUE(reaches(back, guest));
    // Exactly the time for which a seat is kept, so it must be given up when that time is reached
    // and not only once it has passed.
    now += Limits().seatKeptFor;
    hub.Sweep(now);
    EXPECT_FALSE(reaches(back, guest));
}

TEST_F(HubTest, AnUnreliableDatagramGoesOnWithWhenItHadArrivedAndAReliableOneAsEver) {
    Do(guest, JoinLobby{Open(host, {{"ROOM_CODE", "1"}})});
    host.Take();
    for (const auto kind : {PeerMessageKind::Unreliable, PeerMessageKind::Reliable}) {
        const PeerMessage datagram{.peer = host.id, .kind = kind, .socket = "GAME", .data = {1}};
        hub.Receive(guest.session, EncodeClientMessage(datagram), now, now - 1s);
    }
    EXPECT_EQ(host.Take().size(), 2);
    // Two messages arrived but one time is noted. The reliable one must come through Send, and
    // must not be marked as droppable, or there would be a second entry.
    EXPECT_THAT(host.outlet->since, testing::ElementsAre(now - 1s));
}

TEST_F(HubTest, AMemberSeatedWithOthersIsToldToJoinOneOfThemAndOnlyThen) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 16});
    EXPECT_THAT(host.outlet->accompanied, IsEmpty());
    Do(guest, JoinLobby{id});
    EXPECT_THAT(guest.outlet->accompanied, testing::ElementsAre(host.outlet.get()));

    // Back on a socket of its own within its seat's time.
    const auto account = NewAccount();
    auto member = Connect();
    member.id = Ask(member, account).user;
    Do(member, JoinLobby{id});
    hub.Lose(member.session, now);
    const auto back = Connect();
    Ask(back, SignIn{account.credential, false, id});
    // Either of the two fellows may be chosen, so only the number is checked. The host, who was
    // seated before, is told nothing even now.
    EXPECT_EQ(back.outlet->accompanied.size(), 1);
    EXPECT_THAT(host.outlet->accompanied, IsEmpty());
}

TEST_F(HubTest, WhoeverBreaksTheProtocolIsClosedAndHeardNoMore) {
    // The six rogues keep their seats for a while after their sockets are closed, so the default
    // of two seats would be full after the first.
    const auto id = Open(host, {{"ROOM_CODE", "1"}}, {.maxMembers = 16});
    const auto datagram = [&](std::size_t size) {
        return EncodeClientMessage(PeerMessage{.peer = host.id, .socket = "GAME", .data = Bytes(size)});
    };
    auto trailing = datagram(1);
    trailing.push_back(0);
    auto cut = datagram(5);
    cut.pop_back();

    // Besides malformed messages, this has well-formed ones whose data is empty or, at 1171 bytes,
    // one byte longer than the largest used in these tests.
    for (const auto& bytes : {Bytes{}, Bytes{9}, trailing, cut, datagram(0), datagram(1171)}) {
        const auto rogue = SignedIn();
        Do(rogue, JoinLobby{id});
        host.Take();
        hub.Receive(rogue.session, bytes, now);
        // This one is well formed, and still must not be passed on after the breach.
        hub.Receive(rogue.session, datagram(1), now);
        EXPECT_TRUE(rogue.outlet->isClosed);
        // The host hears that the rogue's socket has gone, and nothing that it sent.
        EXPECT_THAT(host.Take(), testing::ElementsAre(testing::VariantWith<MemberLink>(testing::_)));
    }

    // The datagram is in order, but sending one before signing in is itself a breach.
    const auto early = Connect();
    hub.Receive(early.session, datagram(1), now);
    EXPECT_TRUE(early.outlet->isClosed);
}

TEST_F(HubTest, FloodsAreRefusedThenClosed) {
    // Requests are counted for the account and the origin on whichever socket, so that new sockets help neither.
    const auto until = [&](const Caller& caller) {
        // Counts the requests answered before the first refusal. Leaving a lobby that does not
        // exist changes nothing, and the limit of 1000 ends the loop if no refusal comes.
        int answered = 0;
        while (Do(caller, LeaveLobby{"none"}) != Result::TooManyRequests && answered < 1000) ++answered;
        return answered;
    };
    const auto account = NewAccount();
    Ask(Connect("roaming"), account);
    const auto roamed = Connect("farther");
    Ask(roamed, account);
    // The account's 200 are still whole after two sign-ins, so those are charged to the origin but
    // not to the account.
    EXPECT_EQ(until(roamed), 200);
    const auto moved = Connect("farthest");
    EXPECT_EQ(Ask(moved, SignIn{account.credential}).result, Result::Success);
    EXPECT_EQ(until(moved), 0);
    // The origin's 400 began with the host's sign-in and the guest's.
    EXPECT_EQ(until(guest), 200);
    // The guest's 200 and three sign-ins, the newest included, leave 197 of the origin's 400. That
    // is fewer than the new account's own 200, so here it is the origin that refuses.
    EXPECT_EQ(until(SignedIn()), 400 - 200 - 3);
    EXPECT_EQ(Do(Connect(), NewAccount()), Result::TooManyRequests);
    // The network "farthest" has hardly been used; only the account tried there before was spent,
    // so a new one gets through.
    const auto fresh = SignedIn("farthest");
    EXPECT_TRUE(fresh.id.IsValid());
    EXPECT_EQ(Do(fresh, LeaveLobby{"none"}), Result::NotFound);
    now += 1s;
    EXPECT_EQ(Do(guest, LeaveLobby{"none"}), Result::NotFound);

    // About 2.3 MB with no time passing. Excess requests are answered with a refusal, but a flood
    // of datagrams costs the socket.
    for (int sent = 0; sent < 2000; ++sent)
        Send(guest, PeerMessage{.peer = host.id, .socket = "G", .data = Bytes(1170)});
    EXPECT_TRUE(guest.outlet->isClosed);

    for (int account = 0; account < 20; ++account) EXPECT_TRUE(SignedIn("farm").id.IsValid());
    EXPECT_EQ(Do(Connect("farm"), NewAccount()), Result::TooManyRequests);
    // Each account comes from another network, so the limit for a single network, 20 above, plays
    // no part and the 61st meets the limit for the site.
    for (int network = 0; network < 60; ++network)
        EXPECT_TRUE(SignedIn("2001:db8:" + std::to_string(network), "2001:db8").id.IsValid());
    EXPECT_EQ(Do(Connect("2001:db8:60", "2001:db8"), NewAccount()), Result::TooManyRequests);
}

TEST_F(HubTest, FellowMembersHearAtOnceThatAMembersSocketIsGoneAndThatItIsBack) {
    const auto id = Open(host, {{"ROOM_CODE", "1"}});
    const auto account = NewAccount();
    auto member = Connect();
    member.id = Ask(member, account).user;
    Do(member, JoinLobby{id});
    host.Take();
    // Insists on exactly one message, so that a notice sent besides the change of link would fail
    // the test.
    const auto link = [&] {
        const auto messages = host.Take();
        EXPECT_EQ(messages.size(), 1);
        const auto told = std::get<MemberLink>(messages.at(0));
        EXPECT_EQ(told.member, member.id);
        return told.isUp;
    };

    hub.Lose(member.session, now);
    EXPECT_FALSE(link());
    Ask(Connect(), SignIn{account.credential, false, id});
    EXPECT_TRUE(link());

    // Back in no lobby, as a game started afresh is, it gives the seat up.
    Ask(Connect(), SignIn{account.credential});
    const auto told = host.Take();
    ASSERT_EQ(told.size(), 2);
    EXPECT_FALSE(std::get<MemberLink>(told[0]).isUp);
    EXPECT_EQ(std::get<LobbyNotice>(told[1]).status, LobbyMemberStatus::Disconnected);
}

TEST_F(HubTest, NothingIsHeldForThoseWhoLoiterOrHaveGone) {
    Do(guest, JoinLobby{Open(host, {{"ROOM_CODE", "1"}})});
    const auto loiterer = Connect();
    for (const auto* caller : {&host, &guest, &stranger}) hub.Lose(caller->session, now);

    // The later times are passed in while now stays put. The socket that never signed in is closed
    // after 30 s, and after 45 s the seats of those who were lost, and their lobby, must be gone
    // as well.
    hub.Sweep(now + 30s);
    EXPECT_TRUE(loiterer.outlet->isClosed);
    hub.Sweep(now + 45s);
    EXPECT_EQ(hub.HeldCount(), 0);
}

TEST_F(HubTest, ASocketSignedOutIsAStrangersAgainWithNoFreshTimeToSignIn) {
    // One account, signed in and out in turn on socket after socket, holds no more than the one it is signed in on.
    const auto account = NewAccount();
    std::vector<Caller> sockets{Connect(), Connect(), Connect()};
    now += 20s;
    for (const auto& socket : sockets) {
        Ask(socket, account);
        EXPECT_TRUE(socket.outlet->isSignedIn);
        if (&socket != &sockets.back()) Do(socket, SignOut{});
        EXPECT_EQ(socket.outlet->isSignedIn, &socket == &sockets.back());
    }
    // 30 s after the sockets were opened but only 10 s after the sign-outs. Had signing out
    // restarted the time allowed for signing in, the first two would still be open.
    hub.Sweep(now + 10s);
    EXPECT_TRUE(sockets[0].outlet->isClosed && sockets[1].outlet->isClosed);
    EXPECT_FALSE(sockets[2].outlet->isClosed);
}

}  // namespace
}  // namespace orvale::server
