/*
 * Runs a real server process and drives real clients against it from the test's own thread.
 * Clients make progress only while they are ticked, so the tests start a call and then tick every
 * client until the awaited state shows. Helpers build on each other: sign a device in, then bring
 * two clients together in a lobby, before a test stops, kills or replaces the server.
 */
#include <list>
#include <thread>

#include "engine/http/http_client.h"
#include "engine/online/client.h"
#include "tests/support/engine_test.h"
#include "tests/support/server_process.h"

namespace orvale {
namespace {

using namespace online;
using namespace std::chrono_literals;

/// The real program, reached by real clients over TLS.
class ServerProgram : public EngineTest {
protected:
    // Each device name gets a folder of its own. The list keeps the returned reference valid while
    // further clients are added, until that client is removed.
    Client& NewClient(const ServerAddress& address, const std::string& device) {
        return clients.emplace_back(ClientSettings{address, dataFolder.Path() / device, 1min});
    }

    // Tests the condition before the first tick, then ticks all clients, since one often waits for
    // what another does. Gives up with false after a minute.
    bool TickUntil(const std::function<bool()>& condition) {
        for (const auto limit = Client::Clock::now() + 1min; !condition(); std::this_thread::sleep_for(1ms)) {
            if (Client::Clock::now() > limit) return false;
            for (auto& client : clients) client.Tick();
        }
        return true;
    }

    // Appends a callback as the call's last argument; it keeps the result and ignores whatever
    // else it is handed. If no answer comes within a minute, value() throws and the test fails.
    template <class Layer, class... Parameters, class... Arguments>
    Result Do(Layer& layer, void (Layer::*call)(Parameters...), Arguments... arguments) {
        std::optional<Result> outcome;
        (layer.*call)(arguments..., [&](Result result, const auto&...) { outcome = result; });
        TickUntil([&] { return outcome.has_value(); });
        return outcome.value();
    }

    // A device without an account gets a continuance token from Login, and CreateUser turns that
    // into an account. The calls are made without waiting between them; only the valid user id at
    // the end shows that all of it worked.
    Client& SignedIn(const std::string& device) {
        auto& client = NewClient(server->Address(), device);
        client.Accounts().CreateDeviceId({});
        client.Accounts().Login({}, [&client](Result, const LoginInfo& info) {
            if (info.continuanceToken) client.Accounts().CreateUser(*info.continuanceToken, {});
        });
        EXPECT_TRUE(TickUntil([&] { return client.LocalUserId().IsValid(); }));
        return client;
    }

    // The lobby has to exist before its id can be read, and its password has to be set before the
    // guest tries the wrong "8" and then the right "7".
    std::string Meet(Client& host, Client& guest) {
        Do(host.Lobbies(), &Lobbies::Create, LobbySettings{});
        const auto id = host.Lobbies().Joined()->lobbyId;
        Do(host.Lobbies(), &Lobbies::Update, id,
           LobbyModification{.attributes = {{"HAS_PASSWORD", "1"}, {"PASSWORD", "7"}}});
        EXPECT_EQ(Do(guest.Lobbies(), &Lobbies::Join, id, "8"), Result::WrongPassword);
        EXPECT_EQ(Do(guest.Lobbies(), &Lobbies::Join, id, "7"), Result::Success);
        return id;
    }

    // Declared ahead of the server, which is started with it.
    const std::filesystem::path serverData = dataFolder.Path() / "server";
    std::optional<ServerProcess> server{std::in_place, serverData, std::vector<std::string>{"--developer", "me"}};
    // Declared after the server, so the clients are destroyed while it still exists.
    std::list<Client> clients;
};

TEST_F(ServerProgram, RelaysInOrderAndStopsCleanlyWithPlayersConnected) {
    auto& host = SignedIn("host");
    auto& guest = SignedIn("guest");
    Meet(host, guest);
    ASSERT_TRUE(
        TickUntil([&] { return host.Peers().AcceptConnection({guest.LocalUserId(), "GAME"}) == Result::Success; }));

    // Every byte of a datagram is its own number, so a lost, swapped or damaged one shows at once;
    // 200 still fits the byte.
    for (std::uint8_t n = 0; n < 200; ++n) {
        guest.Peers().Send({host.LocalUserId(), "GAME"}, 1, std::vector(1170, n), PacketReliability::ReliableOrdered);
    }
    for (std::uint8_t n = 0; n < 200; ++n) {
        std::optional<Datagram> datagram;
        ASSERT_TRUE(TickUntil([&] { return (datagram = host.Peers().Receive(1)).has_value(); }));
        ASSERT_EQ(datagram->data, std::vector(1170, n));
    }

    EXPECT_TRUE(server->Stop(SIGTERM));
    EXPECT_EQ(Do(host.Lobbies(), &Lobbies::Find, LobbySearch{}), Result::NoConnection);
}

TEST_F(ServerProgram, QuittingClosesTheLobbyWithoutTheWaitOfABrokenLink) {
    auto& host = SignedIn("host");
    auto& guest = SignedIn("guest");
    Meet(host, guest);
    const auto start = Client::Clock::now();
    // Destroys the host, which signed in first, so `host` must not be used from here on; the
    // guest's reference stays valid.
    clients.pop_front();
    EXPECT_TRUE(TickUntil([&] { return !guest.Lobbies().Joined(); }));
    // TickUntil alone would accept almost a minute, so the tighter bound is checked apart.
    EXPECT_LT(Client::Clock::now() - start, 45s);
}

TEST_F(ServerProgram, AccountsAndTheAddressSurviveAKill) {
    auto& host = SignedIn("host");
    Meet(host, SignedIn("guest"));
    const auto id = host.LocalUserId();
    // Copied, because replacing the server below destroys the object it came from.
    const auto address = server->Address();

    server->Stop(SIGKILL);
    // The same data folder and port let the clients find the new process where the old one was.
    server.emplace(serverData, std::vector<std::string>(), address.port);
    EXPECT_EQ(server->Address(), address);

    EXPECT_TRUE(TickUntil([&] { return !host.Lobbies().Joined(); }));
    EXPECT_EQ(host.LocalUserId(), id);
    EXPECT_EQ(Do(host.Lobbies(), &Lobbies::Create, LobbySettings{}), Result::Success);
}

TEST_F(ServerProgram, AClientRefusesACertificateThatIsNeitherPinnedNorTrusted) {
    for (const auto& pin : {std::string(64, 'a'), std::string()}) {
        auto address = server->Address();
        address.fingerprint = pin;
        auto& accounts = NewClient(address, "device").Accounts();
        accounts.CreateDeviceId({});
        EXPECT_EQ(Do(accounts, &Accounts::Login, Credential{}), Result::NoConnection);
        // One such log line for each pin shows that the certificate caused the refusal, not an
        // unreachable server.
        EXPECT_EQ(log.Take("certificate verify failed"), 1);
    }
}

TEST_F(ServerProgram, TakesItsDevelopersAndCertificateFromItsOptions) {
    const auto pem = (serverData / "certificate.pem").string();
    // Uses the first server's file for both certificate and key, and names no developer.
    const ServerProcess second(dataFolder.Path() / "second", {"--cert", pem, "--key", pem});
    EXPECT_EQ(second.Address().fingerprint, "");

    const auto isDeveloper = [&](ServerAddress address) {
        // Both servers present the same certificate, so the first one's fingerprint serves to
        // reach either.
        address.fingerprint = server->Address().fingerprint;
        HttpClient::Instance().SetServer(address);
        const auto url = address.Origin() + "/games/qdw3/php/check_dev_user.php";
        return Await(HttpClient::Instance().Send({.url = url, .method = "POST", .body = R"({"userId":"me"})"})).text;
    };
    EXPECT_EQ(isDeveloper(server->Address()), R"({"isDev":true})");
    EXPECT_EQ(isDeveloper(second.Address()), R"({"isDev":false})");
}

}  // namespace
}  // namespace orvale
