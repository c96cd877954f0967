/*
 * Ties a client to the frame loop: a network phase subscription ticks it and, under a stepped
 * clock, goes on ticking until no call is in flight or a time limit passes.
 */
#include "engine/online/service.h"

#include <thread>

#include "engine/time/clock.h"
#include "engine/time/phase.h"

namespace orvale::online {
namespace {

class LoopedClient {
public:
    explicit LoopedClient(const ClientSettings& settings)
        : client(settings),
          _longestWait(2 * settings.callTimeout),
          _everyFrame(OnPhase(Phase::Network).Subscribe([this] { Tick(); })) {}

    Client client;

private:
    void Tick() {
        client.Tick();
        if (!Service<orvale::Clock>().IsStepped()) return;

        // Bounded, because a completion may well make another call.
        const auto limit = Client::Clock::now() + _longestWait;
        while (client.HasCallsInFlight() && Client::Clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            client.Tick();
        }
    }

    std::chrono::milliseconds _longestWait;
    // Declared last, so it ends first: no tick can reach a destroyed client.
    ScopedSubscription _everyFrame;
};

}  // namespace

Client& StartLocalClient(const ClientSettings& settings) {
    const auto looped = std::make_shared<LoopedClient>(settings);
    // Shares ownership of the whole LoopedClient, so the subscription lives as long as the client.
    return Provide(std::shared_ptr<Client>(looped, &looped->client));
}

}  // namespace orvale::online
