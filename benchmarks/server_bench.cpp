// Loads a real orvale-server on loopback, over TLS. The clients share its machine, so their cost is in every time.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/online/link.h"
#include "protocol/digest.h"
#include "server/server.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace orvale {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

/// A server, and as many signed-in players as are asked for.
class Crowd {
public:
    struct Player {
        std::unique_ptr<online::Link> link;
        ProductUserId id;
    };

    explicit Crowd(std::size_t size) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);

        for (auto& connector : _connectors) connector = online::SocketConnector(_server.Address());
        while (players.size() < size) SignInMore(std::min<std::size_t>(100, size - players.size()));
    }

    static Reply Ask(const Player& player, const Call& call) {
        player.link->Send(EncodeClientMessage(Request{1, call}));
        return AwaitSuccess(player);
    }

    double ServerPeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", _server.Id()));
        for (std::string word; status >> word && word != "VmHWM:";) continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes * 1024 / 1e6;
    }

private:
    void SignInMore(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            players.push_back({_connectors[i % _connectors.size()]->Connect()});
            players.back().link->Send(EncodeClientMessage(Request{1, SignIn{{.token = RandomHex(32)}, true}}));
        }
        for (auto& player : std::span(players).last(count)) player.id = AwaitSuccess(player).user;
    }

    static Reply AwaitSuccess(const Player& player) {
        for (const auto limit = SteadyClock::now() + 30s; SteadyClock::now() < limit;
             std::this_thread::sleep_for(50us)) {
            if (const auto failure = player.link->Failure()) throw std::runtime_error(*failure);
            const auto bytes = player.link->Receive();
            const auto message = bytes ? DecodeServerMessage(*bytes) : std::nullopt;
            const auto* reply = message ? std::get_if<Reply>(&*message) : nullptr;
            if (reply && reply->result == Result::Success) return *reply;
        }
        throw std::runtime_error("a call did not succeed");
    }

    TempFolder _folder;
    ServerProcess _server{_folder.Path()};
    std::array<std::unique_ptr<online::Connector>, 3> _connectors;

public:
    std::vector<Player> players;
};

void SignedInSockets(benchmark::State& state) {
    for (auto _ : state) {
        const Crowd crowd(state.range(0));
        state.counters["server_peak_MB"] = crowd.ServerPeakMegabytes();
        state.counters["dropped"] =
            std::ranges::count_if(crowd.players, [](auto& p) { return bool(p.link->Failure()); });
    }
}
BENCHMARK(SignedInSockets)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void SeatInPairs(const Crowd& crowd) {
    for (std::size_t i = 0; i < crowd.players.size(); i += 2) {
        const auto id = Crowd::Ask(crowd.players[i], CreateLobby{}).lobby.value().lobbyId;
        Crowd::Ask(crowd.players[i], UpdateLobby{id, {.attributes = {{"ROOM_CODE", std::to_string(i)}}}});
        Crowd::Ask(crowd.players[i + 1], JoinLobby{id});
    }
}

void SendStamped(const Crowd& crowd, std::size_t sender) {
    PeerMessage message{crowd.players[sender ^ 1].id, PeerMessageKind::Unreliable, "GAME_P2P", 2, Bytes(64)};
    const auto now = SteadyClock::now();
    std::memcpy(message.data.data(), &now, sizeof now);
    crowd.players[sender].link->Send(EncodeClientMessage(std::move(message)));
}

void CollectDelays(const Crowd& crowd, std::vector<double>& milliseconds) {
    for (const auto& player : crowd.players) {
        while (const auto bytes = player.link->Receive()) {
            const auto message = DecodeServerMessage(*bytes).value();
            const auto* datagram = std::get_if<PeerMessage>(&message);
            if (!datagram) continue;
            SteadyClock::time_point sent;
            std::memcpy(&sent, datagram->data.data(), sizeof sent);
            milliseconds.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - sent).count());
        }
    }
}

/// Both members of every lobby send 60 datagrams a second for five seconds; each is timed from sender to receiver.
void Relay(benchmark::State& state) {
    const Crowd crowd(2 * state.range(0));
    SeatInPairs(crowd);
    const std::size_t perSecond = 60 * crowd.players.size();
    const std::size_t total = 5 * perSecond;

    std::vector<double> delays;
    delays.reserve(total);
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        for (std::size_t sent = 0; delays.size() < total && SteadyClock::now() < start + 20s;) {
            const auto due = std::chrono::duration<double>(SteadyClock::now() - start).count() * perSecond;
            for (; sent < total && sent < due; ++sent) SendStamped(crowd, sent % crowd.players.size());
            CollectDelays(crowd, delays);
            std::this_thread::sleep_for(100us);
        }
    }

    std::ranges::sort(delays);
    state.counters["lost"] = total - delays.size();
    state.counters["median_ms"] = delays.at(delays.size() / 2);
    state.counters["p99_ms"] = delays.at(delays.size() * 99 / 100);
}
BENCHMARK(Relay)->Arg(50)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void InProcessServerStartAndStop(benchmark::State& state) {
    const TempFolder folder;
    for (auto _ : state) server::Server({.dataDir = folder.Path()});
}
BENCHMARK(InProcessServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvale
