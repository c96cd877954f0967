/*
 * Drives the connection check with a fake pinger and simulated time. The fixture puts the pinger
 * in place, spawns the manager with a preferred and an alternate address, and gathers its two
 * callbacks in reports. Tests change the pinger's answers between runs and watch the state, the
 * averaged ping and the number of pings started.
 */
#include "framework/core/network/network_manager.h"

#include "engine/system/ping.h"
#include "framework/core/components.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

/// Answers at once for the addresses it knows, and never for the others.
struct FakePinger : Pinger {
    struct Answer : Ping {
        explicit Answer(std::optional<float> milliseconds) : milliseconds(milliseconds) {}
        // An empty value means that the ping is still waiting, unlike Ping::Failed, which is an
        // answer.
        std::optional<float> Milliseconds() const override { return milliseconds; }

        std::optional<float> milliseconds;
    };

    std::unique_ptr<Ping> Start(const std::string& address) override {
        ++started;
        // Looking up an unknown address adds an empty entry, so that ping never answers. The value
        // is copied here: later changes to answers reach only new pings.
        return std::make_unique<Answer>(answers[address]);
    }

    std::map<std::string, std::optional<float>> answers;
    int started = 0;
};

struct NetworkManagerTest : EngineTest {
    NetworkManagerTest() {
        // The pinger has to be there before the manager starts checking, and the component type
        // registered before JSON can name it.
        Provide<Pinger>(pinger);
        RegisterCoreComponents();
        Spawn(R"({"components": {"NetworkManager": {"preferredPingIp": "first", "alternatePingIp": "second"}}})");
        network = NetworkManager::Instance();
        network->OnConnection = [this] { reports += "up "; };
        network->OnDisconnected = [this] { reports += "down "; };
    }

    std::shared_ptr<FakePinger> pinger = std::make_shared<FakePinger>();
    Ref<NetworkManager> network;
    std::string reports;
};

TEST_F(NetworkManagerTest, FallsBackOnTheAlternateAndReportsOnlyChanges) {
    pinger->answers["second"] = 30;
    network->StartNetworkCheck();
    // The preferred address stays silent, so the alternate's answer counts only after a wait,
    // between 3.9 and 4.2 seconds.
    RunFor(3.9f);
    EXPECT_FALSE(network->IsNetworkConnected());
    RunFor(0.3f);
    EXPECT_TRUE(network->IsNetworkConnected());
    // The first result ends the preparation and is not reported as a change.
    EXPECT_EQ(reports, "");

    pinger->answers = {{"first", Ping::Failed}, {"second", Ping::Failed}};
    RunFor(3);
    EXPECT_FALSE(network->IsNetworkConnected());
    pinger->answers["first"] = 10;
    RunFor(4);
    EXPECT_EQ(reports, "down up ");
    EXPECT_EQ(network->ConfirmedPing(), 10);
}

TEST_F(NetworkManagerTest, AveragesTheLatestFivePings) {
    EXPECT_EQ(network->MeasuredPing(), -1);
    for (const float milliseconds : {1000, 10, 20, 30, 40, 50}) {
        pinger->answers["first"] = milliseconds;
        EXPECT_TRUE(Await(network->CheckPingAsync("first")));
    }
    // The 1000 has dropped out: (10 + 20 + 30 + 40 + 50) / 5 = 30. Single checks leave
    // ConfirmedPing at -1.
    EXPECT_EQ(network->MeasuredPing(), 30);
    EXPECT_EQ(network->ConfirmedPing(), -1);
}

TEST_F(NetworkManagerTest, StoppingDuringACheckReportsNothingAndLeavesNoLoopBehind) {
    network->StartNetworkCheck();
    RunFor(1);
    network->StopNetworkCheck();
    network->StartNetworkCheck();
    RunFor(1);
    network->StopNetworkCheck();
    RunFor(10);

    // One ping for each start and none in the 10 seconds after, so neither loop went on. Without a
    // finished check the manager is still preparing.
    EXPECT_EQ(pinger->started, 2);
    EXPECT_EQ(reports, "");
    EXPECT_TRUE(network->IsPreparation());
}

}  // namespace
}  // namespace orvale
