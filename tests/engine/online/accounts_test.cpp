/*
 * Takes accounts through their life: a device id, a user made from a continuance token, linking,
 * transfer, logout and sign-in from a second place. The first five tests use the in-memory server
 * of OnlineTest, with Ask and Do running its frames; the others, about the device file, tokens and
 * an absent server, use network addresses. Clients built by hand are ticked by Settle, on which
 * LogIn and Create wait. A Login that ends in InvalidUser carries the token that CreateUser needs
 * next.
 */
#include <fstream>
#include <thread>

#include "engine/online/service.h"
#include "protocol/digest.h"
#include "server/server.h"
#include "tests/engine/online/online_test.h"

namespace orvale::online {
namespace {

using testing::ElementsAre;

class OnlineAccounts : public OnlineTest {
protected:
    // The type of `call` is that of Login, and Identify fits it as well. If no answer comes in
    // time, value() throws, which ends the test instead of passing on an empty result.
    std::pair<Result, LoginInfo> Ask(Client& client, decltype(&Accounts::Login) call, Credential credential = {}) {
        std::optional<std::pair<Result, LoginInfo>> answer;
        (client.Accounts().*call)(credential, [&](Result result, const LoginInfo& info) { answer = {result, info}; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value();
    }
};

TEST_F(OnlineAccounts, AFirstSignInNeedsADeviceIdAndThenAUser) {
    auto& client = server.AddClient();
    auto& accounts = client.Accounts();
    EXPECT_EQ(Ask(client, &Accounts::Login).first, Result::NotFound);
    EXPECT_EQ(Do(accounts, &Accounts::CreateDeviceId), Result::Success);
    EXPECT_EQ(Do(accounts, &Accounts::CreateDeviceId), Result::DuplicateNotAllowed);

    const auto [result, info] = Ask(client, &Accounts::Login);
    ASSERT_EQ(result, Result::InvalidUser);
    // Between the token and CreateUser the client is still not signed in, so the lobby call is
    // refused too.
    EXPECT_EQ(Do(client.Lobbies(), &Lobbies::Create, LobbySettings{}), Result::InvalidUser);
    EXPECT_EQ(Do(accounts, &Accounts::CreateUser, info.continuanceToken.value()), Result::Success);

    const auto id = client.LocalUserId();
    accounts.Logout();
    EXPECT_FALSE(client.LocalUserId().IsValid());
    // Logout leaves the device id alone, so the same account answers without a new CreateUser.
    EXPECT_EQ(Ask(client, &Accounts::Login).second.userId, id);
}

TEST_F(OnlineAccounts, ACredentialThatCannotBeVerifiedIsRefusedAndChangesNothing) {
    const Credential forged{ExternalCredentialType::GoogleIdToken, std::string(64, 'a')};
    EXPECT_EQ(Ask(host.client, &Accounts::Login, forged).first, Result::InvalidCredentials);
    EXPECT_EQ(Do(host.client.Accounts(), &Accounts::CreateUser, ContinuanceToken{forged}), Result::InvalidCredentials);
    EXPECT_EQ(Do(host.client.Accounts(), &Accounts::LinkAccount, ContinuanceToken{forged}), Result::InvalidCredentials);
    // The host was signed in before the three refusals, and must still be so as the same user.
    EXPECT_EQ(host.client.LocalUserId(), host.id);
}

TEST_F(OnlineAccounts, ANewDeviceIdCanBeLinkedOrTakenFromAnotherAccount) {
    auto& accounts = host.client.Accounts();
    const auto renewDevice = [&] {
        EXPECT_EQ(Do(accounts, &Accounts::DeleteDeviceId), Result::Success);
        // The second deletion finds nothing, which proves the first. The id made next belongs to
        // no account yet.
        EXPECT_EQ(Do(accounts, &Accounts::DeleteDeviceId), Result::NotFound);
        Do(accounts, &Accounts::CreateDeviceId);
    };

    renewDevice();
    const auto token = Ask(host.client, &Accounts::Identify).second.continuanceToken.value();
    EXPECT_EQ(Do(accounts, &Accounts::LinkAccount, token), Result::Success);
    EXPECT_EQ(Ask(host.client, &Accounts::Identify).second.userId, host.id);

    renewDevice();
    // Signing in with the host's new device id makes a second account, so Identify names that one
    // until the transfer, though the host's client stays signed in as before.
    const auto other = server.SignIn(server.AddClientOnDeviceOf(host.client));
    EXPECT_EQ(Ask(host.client, &Accounts::Identify).second.userId, other);
    EXPECT_EQ(Do(accounts, &Accounts::TransferDeviceIdAccount), Result::Success);
    EXPECT_EQ(Ask(host.client, &Accounts::Identify).second.userId, host.id);
}

TEST_F(OnlineAccounts, SigningInAgainKeepsTheSeatAndLoggingOutGivesItUp) {
    const auto id = Meet();
    EXPECT_EQ(Ask(host.client, &Accounts::Login).first, Result::Success);
    EXPECT_TRUE(host.lobbies.Details(id));

    host.client.Accounts().Logout();
    EXPECT_FALSE(host.lobbies.Joined());
    Step();
    EXPECT_THAT(guest.events, ElementsAre("Closed me"));
}

TEST_F(OnlineAccounts, ASecondSignInElsewhereEndsTheFirstForGood) {
    Meet();
    Player restarted(server, server.AddClientOnDeviceOf(guest.client));
    // Ten seconds leave room for a return of the first client; it stays signed out and the second
    // hears nothing.
    RunFor(10);

    EXPECT_EQ(restarted.id, guest.id);
    EXPECT_THAT(guest.events, ElementsAre("expired", "Closed me"));
    EXPECT_THAT(host.events, ElementsAre("Disconnected other"));
    EXPECT_FALSE(guest.client.LocalUserId().IsValid());
    EXPECT_THAT(restarted.events, testing::IsEmpty());
}

TEST_F(OnlineAccounts, TheDeviceSecretIsPrivateAndNeverLeavesTheDevice) {
    const auto file = dataFolder.Path() / "device";
    const server::Server real({.dataDir = dataFolder.Path() / "server"});
    auto& client =
        StartLocalClient({.server = real.Address(), .deviceFile = file, .callTimeout = std::chrono::minutes(1)});
    Do(client.Accounts(), &Accounts::CreateDeviceId);
    const auto token = Ask(client, &Accounts::Login).second.continuanceToken.value();
    EXPECT_EQ(Do(client.Accounts(), &Accounts::CreateUser, token), Result::Success);

    using enum std::filesystem::perms;
    // An exact match: a single bit for group or others fails it.
    EXPECT_EQ(std::filesystem::status(file).permissions(), owner_read | owner_write);
    std::string secret;
    std::ifstream(file) >> secret;
    EXPECT_NE(token.credential.token, secret);
    for (const auto& kept : std::filesystem::directory_iterator(dataFolder.Path() / "server")) {
        std::ifstream stream(kept.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}).find(token.credential.token), std::string::npos);
    }
}

/// Ticks a client of its own until its call has completed.
void Settle(Client& client, const bool& done) {
    // With a millisecond or more per tick this gives up after ten seconds at the earliest. `done`
    // is a reference, so the loop sees the callback set it. ASSERT_TRUE returns from Settle alone
    // and the caller goes on, which is why LogIn starts from UnexpectedError.
    for (int tick = 0; tick < 10'000 && !done; ++tick) {
        client.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
}

std::pair<Result, LoginInfo> LogIn(Client& client) {
    std::pair<Result, LoginInfo> answer{Result::UnexpectedError, {}};
    bool done = false;
    client.Accounts().Login({}, [&](Result result, const LoginInfo& info) { answer = {result, info}, done = true; });
    Settle(client, done);
    return answer;
}

ProductUserId Create(Client& client, const ContinuanceToken& token) {
    ProductUserId user;
    bool done = false;
    // The result is dropped, so callers judge by the user id, which stays default if no answer
    // comes.
    client.Accounts().CreateUser(token, [&](Result, const ProductUserId& created) { user = created, done = true; });
    Settle(client, done);
    return user;
}

/// Two servers on one host, told apart by their ports alone, as two with certificates from an authority are.
TEST_F(OnlineAccounts, EachServerOnAHostIsShownATokenOfItsOwnAndAnOlderAccountMovesToIt) {
    const auto device = dataFolder.Path() / "device";
    const server::Server first({.dataDir = dataFolder.Path() / "first"});
    const server::Server second({.dataDir = dataFolder.Path() / "second"});
    Client atFirst({first.Address(), device}), atSecond({second.Address(), device});
    bool made = false;
    atFirst.Accounts().CreateDeviceId([&](Result) { made = true; });
    Settle(atFirst, made);
    const auto shownFirst = LogIn(atFirst).second.continuanceToken.value().credential.token;
    EXPECT_NE(LogIn(atSecond).second.continuanceToken.value().credential.token, shownFirst);

    std::string secret;
    std::ifstream(device) >> secret;
    // Made from the host name without the port, so this token would be the same for both servers.
    const ContinuanceToken older{{.token = protocol::DigestOf(secret + "127.0.0.1")}};
    const auto user = Create(atSecond, older);
    atSecond.Accounts().Logout();
    // The first sign-in has to find the account under the older token and move it; the second
    // shows that it is then found under the server's own.
    for (int signIn = 0; signIn < 2; ++signIn) {
        const auto [result, info] = LogIn(atSecond);
        EXPECT_EQ(result, Result::Success);
        EXPECT_EQ(info.userId, user);
        atSecond.Accounts().Logout();
    }
    // The older token no longer leads to the account, so it makes a new one.
    EXPECT_NE(Create(atSecond, older), user);
}

TEST_F(OnlineAccounts, WithoutAServerSigningInFails) {
    auto& client = StartLocalClient({.server = {false, "127.0.0.1", 1},
                                     .deviceFile = dataFolder.Path() / "device",
                                     .callTimeout = std::chrono::minutes(1)});
    // Without a device id Login answers NotFound, as in the first test, so one is made to get as
    // far as the connection.
    Do(client.Accounts(), &Accounts::CreateDeviceId);
    EXPECT_EQ(Ask(client, &Accounts::Login).first, Result::NoConnection);
}

}  // namespace
}  // namespace orvale::online
