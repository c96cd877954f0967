// Loads a real orvale-server on loopback, over TLS. The clients share its machine, so their cost is in every time.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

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
        Credential credential;
    };

    /// The server is given `options` on its command line.
    explicit Crowd(std::size_t size, std::vector<std::string> options = {}) {
        _process.emplace(_folder.Path(), std::move(options));
        Gather(size);
    }

    /// The server runs in this process, on one thread, with these limits and a certificate of its own; what is told
    /// of the server's processor time and memory is then the whole process's.
    Crowd(std::size_t size, const server::Limits& limits) {
        _inProcess.emplace(server::Options{.dataDir = _folder.Path(), .tls = true, .limits = limits});
        Gather(size);
    }

    static Reply Ask(const Player& player, const Call& call) {
        player.link->Send(EncodeClientMessage(Request{1, call}));
        return AwaitSuccess(player);
    }

    std::uint16_t ServerPort() const { return Address().port; }

    double ServerPeakMegabytes() const { return ServerKilobytes("VmHWM:") * 1024 / 1e6; }

    /// Its resident memory now, or before any player came.
    double ServerResidentKilobytes() const { return ServerKilobytes("VmRSS:"); }
    double ServerFirstKilobytes() const { return _firstKilobytes; }

    /// The processor time that all the server's threads have used, in seconds.
    double ServerCpuSeconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", ServerId()));
        std::string field;
        // The second field, the program's name in brackets, holds no space here.
        for (int index = 1; index < 14 && stat >> field; ++index) continue;
        double user = 0;
        double system = 0;
        stat >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// Gives the player a new link, on which it signs in again without waiting for the answer.
    void Reconnect(Player& player) {
        player.link = _connectors.front()->Connect();
        player.link->Send(EncodeClientMessage(Request{1, SignIn{player.credential}}));
    }

    /// Stops the server as its operator would, so that it writes its last status, with what it dropped, to the
    /// standard error.
    void StopServer() {
        if (_process) _process->Stop(SIGTERM);
    }

    /// The unreliable datagrams that the players' links dropped as stale before writing them.
    double PlayersDropped() const {
        std::uint64_t dropped = 0;
        for (const auto& player : players) dropped += player.link->DroppedDatagrams();
        return static_cast<double>(dropped);
    }

    /// The players whose links have ended, as when the server cut them for not keeping up.
    std::size_t LinksCut() const {
        return std::ranges::count_if(players, [](const Player& player) { return bool(player.link->Failure()); });
    }

private:
    void Gather(std::size_t size) {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);

        for (auto& connector : _connectors) connector = online::SocketConnector(Address());
        _firstKilobytes = ServerResidentKilobytes();
        while (players.size() < size) SignInMore(std::min<std::size_t>(100, size - players.size()));
    }

    const protocol::ServerAddress& Address() const { return _process ? _process->Address() : _inProcess->Address(); }
    pid_t ServerId() const { return _process ? _process->Id() : getpid(); }

    void SignInMore(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            players.push_back({_connectors[i % _connectors.size()]->Connect(), {}, {.token = RandomHex(32)}});
            players.back().link->Send(EncodeClientMessage(Request{1, SignIn{players.back().credential, true}}));
        }
        for (auto& player : std::span(players).last(count)) player.id = AwaitSuccess(player).user;
    }

    double ServerKilobytes(std::string_view line) const {
        std::ifstream status(fmt::format("/proc/{}/status", ServerId()));
        for (std::string word; status >> word && word != line;) continue;
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes;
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
    std::optional<ServerProcess> _process;
    std::optional<server::Server> _inProcess;
    std::array<std::unique_ptr<online::Connector>, 6> _connectors;
    double _firstKilobytes = 0;

public:
    std::vector<Player> players;
};

void SignedInSockets(benchmark::State& state) {
    for (auto _ : state) {
        const Crowd crowd(state.range(0));
        state.counters["server_peak_MB"] = crowd.ServerPeakMegabytes();
        state.counters["dropped"] = static_cast<double>(crowd.LinksCut());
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

/// The stamp of a datagram is its 64 bytes of data, which its message ends with both on its way to the server and on
/// its way from it.
constexpr std::size_t StampedBytes = 64;

/// Each player's datagram to its partner, encoded once: a send copies it and writes the time in. Encoding each anew
/// would add the benchmark's own allocations to the players' cost.
std::vector<Bytes> StampedDatagrams(const Crowd& crowd) {
    std::vector<Bytes> datagrams;
    for (std::size_t sender = 0; sender < crowd.players.size(); ++sender) {
        Bytes data(StampedBytes, 0x5A);
        auto encoded = EncodeClientMessage(
            PeerMessage{crowd.players[sender ^ 1].id, PeerMessageKind::Unreliable, "GAME_P2P", 2, data});
        if (!std::equal(data.begin(), data.end(), encoded.end() - StampedBytes)) {
            throw std::logic_error("a datagram's message does not end with its data");
        }
        datagrams.push_back(std::move(encoded));
    }
    return datagrams;
}

void SendStamped(const Crowd& crowd, std::span<const Bytes> datagrams, std::size_t sender) {
    auto message = datagrams[sender];
    const auto now = SteadyClock::now();
    std::memcpy(&*(message.end() - StampedBytes), &now, sizeof now);
    crowd.players[sender].link->SendDatagram(std::move(message));
}

/// When a relayed datagram was sent, read from the end of its message as `StampedDatagrams` wrote it, or none if the
/// message is no such datagram. Checked against the full decoding for what a driver receives until its first arrival.
std::optional<SteadyClock::time_point> SentStampOf(std::span<const std::uint8_t> bytes) {
    static constexpr std::string_view Sender = "sender";
    static const auto reference = EncodeServerMessage(PeerMessage{
        ProductUserId{std::string(Sender)}, PeerMessageKind::Unreliable, "GAME_P2P", 2, Bytes(StampedBytes)});
    // Its kind, and the length of its data, which comes last.
    const auto lengthAt = reference.size() - StampedBytes - 2;
    if (bytes.size() < reference.size() - Sender.size() || bytes[0] != reference[0] ||
        bytes[bytes.size() - StampedBytes - 2] != reference[lengthAt] ||
        bytes[bytes.size() - StampedBytes - 1] != reference[lengthAt + 1]) {
        return std::nullopt;
    }
    SteadyClock::time_point sent;
    std::memcpy(&sent, &*(bytes.end() - StampedBytes), sizeof sent);
    return sent;
}

/// The full decoding agrees with `SentStampOf`.
void CheckStampOf(std::span<const std::uint8_t> bytes) {
    const auto message = DecodeServerMessage(bytes).value();
    const auto* datagram = std::get_if<PeerMessage>(&message);
    const auto stamp = SentStampOf(bytes);
    if (bool(datagram) != bool(stamp)) throw std::logic_error("a relayed datagram was misread");
    SteadyClock::time_point sent;
    if (datagram) std::memcpy(&sent, datagram->data.data(), sizeof sent);
    if (datagram && (datagram->data.size() != StampedBytes || sent != *stamp)) {
        throw std::logic_error("a relayed datagram's stamp was misread");
    }
}

/// A datagram that arrived: when it was sent, and how long it took.
struct Arrival {
    SteadyClock::time_point sent;
    double milliseconds;
};

/// The players that one driving thread sends for and receives for: every `Drivers`th pair, from its first.
constexpr std::size_t Drivers = 4;

void CollectArrivals(const Crowd& crowd, std::size_t driver, std::vector<Arrival>& arrivals) {
    for (std::size_t index = 2 * driver; index < crowd.players.size(); index += 2 * Drivers) {
        for (const auto& player : std::span(crowd.players).subspan(index, 2)) {
            while (const auto bytes = player.link->Receive()) {
                if (arrivals.empty()) CheckStampOf(*bytes);
                const auto sent = SentStampOf(*bytes);
                if (!sent) continue;
                arrivals.push_back(
                    {*sent, std::chrono::duration<double, std::milli>(SteadyClock::now() - *sent).count()});
            }
        }
    }
}

/// The processor time that this process, the players' side with its driving threads, has used, in seconds.
double PlayersCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The players' processor time, sampled every 20 ms from its construction, so that the time they spent up to the last
/// arrival is known once the wait for any that never came has ended.
class PlayersCpuSampler {
public:
    PlayersCpuSampler() {
        _thread = std::jthread([this](std::stop_token stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
                _samples.emplace_back(SteadyClock::now(), PlayersCpuSeconds());
            }
        });
    }

    /// Spent from the start up to `moment`, as of the first sample after it.
    double SecondsUntil(SteadyClock::time_point moment) {
        _thread.request_stop();
        _thread.join();
        const auto after = std::ranges::find_if(_samples, [&](const auto& sample) { return sample.first >= moment; });
        const auto& last = after == _samples.end() ? _samples.back() : *after;
        return last.second - _samples.front().second;
    }

private:
    /// The sampling thread's until it is joined.
    std::vector<std::pair<SteadyClock::time_point, double>> _samples;
    std::jthread _thread;
};

/// Sends `perSecond` datagrams a second in all for `length`, round the players, from `Drivers` threads that each
/// collect what their players receive. Gives how many were sent; collecting goes on until `expected` of these have
/// arrived, for at most `patience` after the last was sent.
std::size_t SendAtRate(const Crowd& crowd, double perSecond, SteadyClock::duration length,
                       SteadyClock::duration patience, std::size_t expected, std::vector<Arrival>& arrivals) {
    const auto datagrams = StampedDatagrams(crowd);
    const auto start = SteadyClock::now();
    const auto pairs = crowd.players.size() / 2;
    const auto total = static_cast<std::size_t>(perSecond * std::chrono::duration<double>(length).count());
    std::atomic<std::size_t> arrived = 0;
    std::array<std::vector<Arrival>, Drivers> collected;
    std::array<std::size_t, Drivers> sentBy{};
    {
        std::vector<std::jthread> drivers;
        for (std::size_t driver = 0; driver < Drivers; ++driver) {
            drivers.emplace_back([&, driver] {
                // This driver's share of the turns, which go round the players as one sequence.
                std::size_t turn = driver * 2;
                const auto share = [&](std::size_t due) { return turn < due && turn < total; };
                while (SteadyClock::now() < start + length + patience) {
                    const auto due = static_cast<std::size_t>(
                        std::chrono::duration<double>(SteadyClock::now() - start).count() * perSecond);
                    for (; share(due); turn += (turn % 2 == 0) ? 1 : 2 * Drivers - 1) {
                        SendStamped(crowd, datagrams, turn % (2 * pairs));
                        ++sentBy[driver];
                    }
                    const auto before = collected[driver].size();
                    CollectArrivals(crowd, driver, collected[driver]);
                    arrived += std::count_if(collected[driver].begin() + static_cast<std::ptrdiff_t>(before),
                                             collected[driver].end(), [&](auto& one) { return one.sent >= start; });
                    if (turn >= total && arrived >= expected) break;
                    std::this_thread::sleep_for(100us);
                }
            });
        }
    }
    std::size_t sent = 0;
    for (std::size_t driver = 0; driver < Drivers; ++driver) {
        arrivals.insert(arrivals.end(), collected[driver].begin(), collected[driver].end());
        sent += sentBy[driver];
    }
    return sent;
}

SteadyClock::time_point LastArrivalOf(std::span<const Arrival> arrivals) {
    SteadyClock::time_point last;
    for (const auto& arrival : arrivals) {
        last = std::max(last, arrival.sent + std::chrono::duration_cast<SteadyClock::duration>(
                                                 std::chrono::duration<double, std::milli>(arrival.milliseconds)));
    }
    return last;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<std::size_t>(values.size() * share)));
}

std::vector<double> DelaysOf(std::span<const Arrival> arrivals) {
    std::vector<double> delays;
    for (const auto& arrival : arrivals) delays.push_back(arrival.milliseconds);
    return delays;
}

/// The server's threads when the players share its machine: half its cores, the players' sockets and the threads
/// that drive them having the rest. With a thread for each core, as a server has by default, the two sides' threads
/// outnumber the cores, and a datagram waits for a processor at each hop.
std::string ServerThreads() {
    return std::to_string(std::max(1U, (std::thread::hardware_concurrency() + 1) / 2));
}

/// Both members of every lobby send 60 datagrams a second for five seconds; each is timed from sender to receiver.
/// The server's processor time is divided by the datagrams it relayed.
void Relay(benchmark::State& state) {
    Crowd crowd(2 * state.range(0), {"--threads", ServerThreads()});
    SeatInPairs(crowd);
    const double perSecond = 60.0 * static_cast<double>(crowd.players.size());

    std::vector<Arrival> arrivals;
    std::size_t sent = 0;
    double cpu = 0;
    double playersCpu = 0;
    for (auto _ : state) {
        const auto cpuBefore = crowd.ServerCpuSeconds();
        PlayersCpuSampler sampler;
        sent = SendAtRate(crowd, perSecond, 5s, 15s, static_cast<std::size_t>(5 * perSecond), arrivals);
        playersCpu = sampler.SecondsUntil(LastArrivalOf(arrivals));
        cpu = crowd.ServerCpuSeconds() - cpuBefore;
    }

    const auto delays = DelaysOf(arrivals);
    state.counters["lost"] = static_cast<double>(sent - arrivals.size());
    state.counters["median_ms"] = Percentile(delays, 0.5);
    state.counters["p99_ms"] = Percentile(delays, 0.99);
    state.counters["server_us_per_datagram"] =
        1e6 * cpu / static_cast<double>(std::max<std::size_t>(1, arrivals.size()));
    state.counters["players_us_per_datagram"] = 1e6 * playersCpu / static_cast<double>(std::max<std::size_t>(1, sent));
    state.counters["links_cut"] = static_cast<double>(crowd.LinksCut());
    state.counters["players_dropped"] = crowd.PlayersDropped();
    crowd.StopServer();
}
BENCHMARK(Relay)->Arg(50)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->UseRealTime()->Unit(
    benchmark::kSecond);

/// A server on one thread, so that the players can offer it more than it carries: 1,000 lobbies whose players offer
/// 10 datagrams a second each for two seconds, which tells what one thread carries (the datagrams relayed for each
/// second of its processor time), then three times that for three seconds, then 10 datagrams a second each for five
/// seconds, waiting up to ten more for them. Counts what it carries, what was offered and delivered under overload,
/// the delay of what it delivered, and how long after the overload ended its last late datagram (over 5 ms) arrived.
/// What it drops is not delivered, so what it delivers is no measure of what it carries.
void RelayOverload(benchmark::State& state) {
    Crowd crowd(2'000, {"--threads", "1"});
    SeatInPairs(crowd);
    const auto players = static_cast<double>(crowd.players.size());

    for (auto _ : state) {
        std::vector<Arrival> arrivals;
        const auto cpuBefore = crowd.ServerCpuSeconds();
        SendAtRate(crowd, 10 * players, 2s, 2s, static_cast<std::size_t>(20 * players), arrivals);
        const auto carried = static_cast<double>(arrivals.size()) / (crowd.ServerCpuSeconds() - cpuBefore);
        std::this_thread::sleep_for(1s);
        SendAtRate(crowd, 0, 0s, 0s, 0, arrivals);

        const auto overload = SteadyClock::now();
        const auto offered = SendAtRate(crowd, 3 * carried, 3s, 0s, 0, arrivals);
        const auto end = SteadyClock::now();
        const auto sentAfter =
            SendAtRate(crowd, 10 * players, 5s, 10s, static_cast<std::size_t>(50 * players), arrivals);

        std::vector<double> delivered;
        double lastLate = 0;
        std::size_t deliveredAfter = 0;
        for (const auto& arrival : arrivals) {
            if (arrival.sent >= overload && arrival.sent < end) delivered.push_back(arrival.milliseconds);
            if (arrival.sent < end) continue;
            ++deliveredAfter;
            if (arrival.milliseconds <= 5) continue;
            const auto arrived = arrival.sent + std::chrono::duration<double, std::milli>(arrival.milliseconds);
            lastLate = std::max(lastLate, std::chrono::duration<double>(arrived - end).count());
        }
        state.counters["carried_per_s"] = carried;
        state.counters["offered"] = static_cast<double>(offered);
        state.counters["delivered"] = static_cast<double>(delivered.size());
        state.counters["delivered_p99_ms"] = Percentile(delivered, 0.99);
        state.counters["last_late_after_end_s"] = lastLate;
        state.counters["lost_after_end"] = static_cast<double>(sentAfter - deliveredAfter);
        state.counters["links_cut"] = static_cast<double>(crowd.LinksCut());
        state.counters["players_dropped"] = crowd.PlayersDropped();
    }
    crowd.StopServer();
}
BENCHMARK(RelayOverload)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A stranger on loopback that asks for a WebSocket over TLS and floods it with what no budget of messages counts:
/// KeyUpdates, or pings written a byte to a record. It never reads. It seals a batch in memory and sends it whole, and
/// connects again whenever the server cuts it, until it is destroyed.
class Flooder {
public:
    enum class Kind : std::uint8_t { KeyUpdates, Pings };

    Flooder(std::uint16_t port, Kind kind) {
        _thread = std::jthread([this, port, kind](std::stop_token stop) {
            while (!stop.stop_requested()) {
                Connection connection(port);
                if (connection.Handshake()) Flood(connection, kind, stop);
                if (!stop.stop_requested()) ++_cuts;
            }
        });
    }

    /// Connections that the server ended.
    std::size_t Cuts() const { return _cuts; }
    /// Records sent, whole or not.
    std::size_t Records() const { return _records; }

private:
    /// A blocking socket, and OpenSSL writing to memory.
    struct Connection {
        explicit Connection(std::uint16_t port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            // A server that stops reading without closing does not hold the flood for ever.
            const timeval patience{.tv_sec = 1, .tv_usec = 0};
            setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            isOpen = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            SSL_set_bio(tls.get(), incoming, outgoing);
            SSL_set_connect_state(tls.get());
        }
        ~Connection() { close(descriptor); }

        bool Handshake() {
            for (int step = 0; isOpen && (step = SSL_do_handshake(tls.get())) != 1;) {
                if (SSL_get_error(tls.get(), step) != SSL_ERROR_WANT_READ || !SendSealed()) return false;
                std::array<char, 16 * 1024> room{};
                const auto got = recv(descriptor, room.data(), room.size(), 0);
                if (got <= 0) return false;
                BIO_write(incoming, room.data(), static_cast<int>(got));
            }
            return isOpen;
        }

        bool SendSealed() {
            char* bytes = nullptr;
            const auto size = static_cast<std::size_t>(BIO_get_mem_data(outgoing, &bytes));
            for (std::size_t at = 0; at < size;) {
                const auto sent = send(descriptor, bytes + at, size - at, MSG_NOSIGNAL);
                if (sent <= 0) return false;
                at += static_cast<std::size_t>(sent);
            }
            (void)BIO_reset(outgoing);
            return true;
        }

        int descriptor;
        bool isOpen = false;
        std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
        std::unique_ptr<SSL, decltype(&SSL_free)> tls{SSL_new(context.get()), SSL_free};
        BIO* incoming = BIO_new(BIO_s_mem());
        BIO* outgoing = BIO_new(BIO_s_mem());
    };

    void Flood(Connection& connection, Kind kind, const std::stop_token& stop) {
        const auto upgrade = fmt::format(
            "GET {} HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
            "Sec-WebSocket-Key: b3J2YWxlLXRlc3Qta2V5IQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
            SocketPath);
        SSL_write(connection.tls.get(), upgrade.data(), static_cast<int>(upgrade.size()));
        // An empty ping, masked with zeros.
        constexpr std::array<char, 6> Ping{'\x89', '\x80', 0, 0, 0, 0};
        constexpr std::size_t Batch = 1200;
        while (!stop.stop_requested()) {
            for (std::size_t record = 0; record < Batch; ++record) {
                if (kind == Kind::KeyUpdates) {
                    SSL_key_update(connection.tls.get(), SSL_KEY_UPDATE_NOT_REQUESTED);
                    SSL_do_handshake(connection.tls.get());
                } else {
                    SSL_write(connection.tls.get(), &Ping[record % Ping.size()], 1);
                }
            }
            if (!connection.SendSealed()) return;
            _records += Batch;
        }
    }

    std::atomic<std::size_t> _cuts = 0;
    std::atomic<std::size_t> _records = 0;
    std::jthread _thread;
};

/// The two players of one lobby on a server of one thread each send 60 datagrams a second for ten seconds, while a
/// stranger on the same loop floods it with KeyUpdates (flood 0) or with pings written a byte to a record (1),
/// connecting again each time it is cut, or nobody floods it (2). With its budgets of KeyUpdates and of pings lifted
/// (the server then runs in this process), the stranger is never cut, and only the bound on a read turn stands between
/// it and the players. Each datagram is timed from sender to receiver.
void RelayUnderFlood(benchmark::State& state) {
    const auto kind = state.range(0);
    auto crowd = [&] {
        if (state.range(1) == 0) return std::make_unique<Crowd>(2, std::vector<std::string>{"--threads", "1"});
        server::Limits limits;
        limits.keyUpdates = limits.controlFrames = limits.records = {1e12, 1e12};
        return std::make_unique<Crowd>(2, limits);
    }();
    SeatInPairs(*crowd);
    std::vector<Arrival> arrivals;
    std::size_t sent = 0;
    std::size_t cuts = 0;
    double recordsPerSecond = 0;
    for (auto _ : state) {
        const auto start = SteadyClock::now();
        std::optional<Flooder> flooder;
        if (kind < 2)
            flooder.emplace(crowd->ServerPort(), kind == 0 ? Flooder::Kind::KeyUpdates : Flooder::Kind::Pings);
        sent = SendAtRate(*crowd, 120, 10s, 5s, 1200, arrivals);
        if (!flooder) continue;
        cuts = flooder->Cuts();
        recordsPerSecond =
            static_cast<double>(flooder->Records()) / std::chrono::duration<double>(SteadyClock::now() - start).count();
    }
    const auto delays = DelaysOf(arrivals);
    state.counters["lost"] = static_cast<double>(sent - arrivals.size());
    state.counters["median_ms"] = Percentile(delays, 0.5);
    state.counters["p99_ms"] = Percentile(delays, 0.99);
    state.counters["max_ms"] = Percentile(delays, 1);
    state.counters["links_cut"] = static_cast<double>(crowd->LinksCut());
    state.counters["flooder_cut"] = static_cast<double>(cuts);
    state.counters["flood_records_per_s"] = recordsPerSecond;
    crowd->StopServer();
}
BENCHMARK(RelayUnderFlood)
    ->ArgNames({"flood", "budgets_lifted"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// Signed-in players seated in two-player lobbies, each sending a datagram a second for twelve seconds, past the
/// server's ping after ten seconds of silence: the server's memory for each, above what it held before the first.
void PairedPlayers(benchmark::State& state) {
    for (auto _ : state) {
        const Crowd crowd(state.range(0));
        SeatInPairs(crowd);
        std::vector<Arrival> arrivals;
        const auto players = static_cast<double>(crowd.players.size());
        SendAtRate(crowd, players, 12s, 2s, static_cast<std::size_t>(12 * players), arrivals);
        const auto each = (crowd.ServerResidentKilobytes() - crowd.ServerFirstKilobytes()) / players;
        state.counters["server_KB_per_player"] = each;
        state.counters["players_per_GiB"] = 1024.0 * 1024.0 / each;
        state.counters["server_MB"] = crowd.ServerResidentKilobytes() * 1024 / 1e6;
        state.counters["lost"] = 12 * players - static_cast<double>(arrivals.size());
    }
}
BENCHMARK(PairedPlayers)->Arg(10'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A public lobby of 16 seats, whose host and seven members, each with 1,000 bytes of member attributes, sit in it
/// while eight other players join and leave it as fast as the server answers them, for five seconds; one whose link
/// the server closes signs in again on a new one at once. Counts the notices and their bytes that each sitting member
/// receives a second, the churners' answers a second and how many of them refused, the churners' new links, and the
/// sitting members whose links were cut. Two players of a lobby of their own meanwhile send each other a datagram
/// each 16 ms, which are timed from sender to receiver.
void LobbyChurn(benchmark::State& state) {
    Crowd crowd(18);
    const auto sitters = std::span(crowd.players).first(8);
    const auto churners = std::span(crowd.players).subspan(8, 8);
    const auto pair = std::span(crowd.players).subspan(16);
    const auto datagrams = StampedDatagrams(crowd);
    const auto pairId = Crowd::Ask(pair[0], CreateLobby{}).lobby.value().lobbyId;
    Crowd::Ask(pair[0], UpdateLobby{pairId, {.attributes = {{"ROOM_CODE", "pair"}}}});
    Crowd::Ask(pair[1], JoinLobby{pairId});
    const auto id = Crowd::Ask(sitters[0], CreateLobby{{.maxMembers = 16}}).lobby.value().lobbyId;
    Crowd::Ask(sitters[0], UpdateLobby{id, {.attributes = {{"ROOM_CODE", "churn"}}}});
    for (const auto& sitter : sitters) {
        if (&sitter != &sitters[0]) Crowd::Ask(sitter, JoinLobby{id});
        Crowd::Ask(sitter, UpdateLobby{id, {.memberAttributes = {{"NOTE", std::string(1000, 'x')}}}});
    }
    std::this_thread::sleep_for(500ms);
    for (const auto& sitter : sitters) {
        while (sitter.link->Receive()) continue;
    }

    for (auto _ : state) {
        double notices = 0;
        double bytes = 0;
        double answered = 0;
        double refused = 0;
        double relinked = 0;
        std::vector<double> delays;
        auto nextDatagram = SteadyClock::now();
        for (std::size_t which = 0; which < churners.size(); ++which) {
            churners[which].link->Send(EncodeClientMessage(Request{1, JoinLobby{id}}));
        }
        const auto start = SteadyClock::now();
        while (SteadyClock::now() - start < 5s) {
            for (auto& churner : churners) {
                while (const auto received = churner.link->Receive()) {
                    const auto message = DecodeServerMessage(*received);
                    const auto* reply = message ? std::get_if<Reply>(&*message) : nullptr;
                    if (!reply) continue;
                    ++answered;
                    refused += reply->result == Result::TooManyRequests;
                    const bool seated = reply->lobby && reply->lobby->lobbyId == id;
                    const Call next = seated ? Call(LeaveLobby{id}) : Call(JoinLobby{id});
                    churner.link->Send(EncodeClientMessage(Request{1, next}));
                }
                if (churner.link->Failure()) {
                    crowd.Reconnect(churner);
                    ++relinked;
                }
            }
            for (const auto& sitter : sitters) {
                while (const auto received = sitter.link->Receive()) {
                    const auto message = DecodeServerMessage(*received);
                    if (!message || !std::holds_alternative<LobbyNotice>(*message)) continue;
                    ++notices;
                    bytes += static_cast<double>(received->size());
                }
            }
            if (SteadyClock::now() >= nextDatagram) {
                for (std::size_t sender = 16; sender < 18; ++sender) SendStamped(crowd, datagrams, sender);
                nextDatagram += 16ms;
            }
            for (const auto& player : pair) {
                while (const auto received = player.link->Receive()) {
                    if (const auto sent = SentStampOf(*received)) {
                        delays.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - *sent).count());
                    }
                }
            }
            std::this_thread::sleep_for(100us);
        }
        const auto seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
        const auto members = static_cast<double>(sitters.size());
        state.counters["notices_per_member_s"] = notices / members / seconds;
        state.counters["notice_KB_per_member_s"] = bytes / 1e3 / members / seconds;
        state.counters["churn_answers_per_s"] = answered / seconds;
        state.counters["churn_refused_per_s"] = refused / seconds;
        state.counters["churn_relinked_per_s"] = relinked / seconds;
        state.counters["pair_median_ms"] = Percentile(delays, 0.5);
        state.counters["pair_p99_ms"] = Percentile(delays, 0.99);
        state.counters["sitters_cut"] = static_cast<double>(
            std::ranges::count_if(sitters, [](const auto& sitter) { return bool(sitter.link->Failure()); }));
    }
    crowd.StopServer();
}
BENCHMARK(LobbyChurn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void InProcessServerStartAndStop(benchmark::State& state) {
    const TempFolder folder;
    for (auto _ : state) server::Server({.dataDir = folder.Path()});
}
BENCHMARK(InProcessServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvale
