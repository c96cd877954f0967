/*
 * Sets up two signed-in players, host and guest, on one in-memory server for the online tests.
 * Player turns each event it listens to into a short string, so that a test can compare the whole
 * sequence at once. Do runs a call to its completion by stepping frames, and Meet uses it to bring
 * both players into a lobby before clearing their lists.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "tests/support/engine_test.h"
#include "tests/support/memory_server.h"

namespace orvale::online {

/// A signed-in client that notes every event, in order.
struct Player {
    // Sign-in is done in the initialiser, before anything listens, so its events are not noted.
    // The handlers hold `this`, so a Player must stay where it was built.
    Player(MemoryServer& server, Client& client) : client(client), id(server.SignIn(client)) {
        Listen(lobbies.onLobbyUpdate, [](const auto&) { return std::string("lobby"); });
        Listen(lobbies.onMemberUpdate, [this](const auto&, const auto& who) { return "attributes " + Name(who); });
        Listen(lobbies.onMemberStatus,
               [this](const auto&, const auto& who, auto status) { return EnumName(status) + " " + Name(who); });
        Listen(peers.onConnectionRequest, [](const auto&) { return std::string("request"); });
        Listen(peers.onConnectionEstablished, [](const auto&, auto type) { return EnumName(type); });
        Listen(peers.onConnectionClosed, [](const auto&, auto reason) { return EnumName(reason); });
        Listen(client.Accounts().onAuthExpiration, [] { return std::string("expired"); });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Client& client;
    Lobbies& lobbies = client.Lobbies();
    Peers& peers = client.Peers();
    ProductUserId id;
    std::vector<std::string> events;

private:
    // Compared with the client's id at the time of the event, not with the stored `id`.
    std::string Name(const ProductUserId& who) const { return who == client.LocalUserId() ? "me" : "other"; }

    template <class... Args, class Describe>
    void Listen(Event<Args...>& event, Describe describe) {
        _subscriptions.push_back(
            event.Subscribe([this, describe](Args... args) { events.push_back(describe(args...)); }));
    }

    // Declared last and so destroyed first: the subscriptions end while `events` still exists.
    std::vector<ScopedSubscription> _subscriptions;
};

class OnlineTest : public EngineTest {
protected:
    /// Makes a call, checks that it completes later and only once, and gives its result.
    template <class Layer, class... Parameters, class... Arguments>
    Result Do(Layer& layer, void (Layer::*call)(Parameters...), Arguments... arguments) {
        std::vector<Result> results;
        (layer.*call)(arguments..., [&](Result result, const auto&...) { results.push_back(result); });
        // An answer from within the call itself would already be in the list.
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(RunUntil([&] { return !results.empty(); }));
        // One more frame, so that a second completion would be caught.
        Step();
        EXPECT_EQ(results.size(), 1);
        // If no answer came, at() throws, so a test cannot go on without a result.
        return results.at(0);
    }

    /// The host opens a lobby for two and the guest joins it.
    std::string Meet() {
        EXPECT_EQ(Do(host.lobbies, &Lobbies::Create, LobbySettings{.maxMembers = 2}), Result::Success);
        const auto id = host.lobbies.Joined()->lobbyId;
        EXPECT_EQ(Write(host, id, {.attributes = {{"ROOM_CODE", "000042"}}}), Result::Success);
        EXPECT_EQ(Do(guest.lobbies, &Lobbies::Join, id, ""), Result::Success);
        host.events.clear();
        guest.events.clear();
        return id;
    }

    Result Write(Player& writer, const std::string& id, const LobbyModification& modification) {
        return Do(writer.lobbies, &Lobbies::Update, id, modification);
    }

    // Declared before the players, which are built from it and destroyed ahead of it.
    MemoryServer server;
    Player host{server, server.AddClient()};
    Player guest{server, server.AddClient()};
};

}  // namespace orvale::online
