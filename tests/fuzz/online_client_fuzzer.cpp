// Plays a hostile server to one client: it says anything at all, well-formed or not, in any order, and breaks the link
// whenever it likes, while the player keeps calling. Every completion must still run exactly once and only inside a
// tick, the client must only ever send well-formed messages, and once the server falls silent nothing may be left.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/base/log.h"
#include "engine/online/client.h"
#include "engine/online/link.h"

namespace {

using namespace orvale;
using namespace orvale::online;
using namespace orvale::protocol;

// Unlike `assert`, this stays in force when `NDEBUG` is defined.
void Require(bool condition) {
    if (!condition) std::abort();
}

/// Both ends of one link: what the client sent, what the server has yet to deliver, and how it ended.
struct Wire {
    // Ids of all requests sent over this link. They are not removed once answered, so the server
    // can answer one twice.
    std::vector<std::uint32_t> requests;
    std::deque<Bytes> toClient;
    std::optional<std::string> failure;
};

// The client's end of a wire. It checks each outgoing message for size and form, and notes the
// request ids for the server to answer.
class FakeLink final : public Link {
public:
    explicit FakeLink(std::shared_ptr<Wire> wire) : _wire(std::move(wire)) {}

    void Send(Bytes message) override {
        Require(message.size() <= MaxClientMessageBytes);
        const auto decoded = DecodeClientMessage(message);
        Require(decoded.has_value());
        if (const auto* request = std::get_if<Request>(&*decoded)) _wire->requests.push_back(request->id);
        if (const auto* relayed = std::get_if<PeerMessage>(&*decoded)) Require(relayed->IsWellFormed());
    }

    std::optional<Bytes> Receive() override {
        if (_wire->toClient.empty()) return std::nullopt;
        auto message = std::move(_wire->toClient.front());
        _wire->toClient.pop_front();
        return message;
    }

    // Reports the failure only once the queue is empty. With two messages waiting and the link
    // cut, the client gets both before it learns of the cut.
    std::optional<std::string> Failure() const override {
        return _wire->toClient.empty() ? _wire->failure : std::nullopt;
    }

private:
    std::shared_ptr<Wire> _wire;
};

class FakeConnector final : public Connector {
public:
    // Keeps a reference to the caller's pointer, not a copy, so that each new connection becomes
    // visible to the server and the test.
    explicit FakeConnector(std::shared_ptr<Wire>& current) : _current(current) {}

    std::unique_ptr<Link> Connect() override {
        // A fresh wire for each connection: requests and undelivered messages of an earlier link
        // do not carry over, and an old link keeps its own wire alive.
        _current = std::make_shared<Wire>();
        return std::make_unique<FakeLink>(_current);
    }

private:
    std::shared_ptr<Wire>& _current;
};

/// Counts how often each call of the player was answered, and where.
class Ledger {
public:
    template <class... Values>
    Completion<Values...> Expect() {
        // The call is known by its index, since a pointer into the vector would dangle once it
        // grows.
        const int call = _answers.size();
        _answers.push_back(0);
        // The completion holds `this`, so the ledger has to outlive every completion that the
        // client may still run.
        return [this, call](Result, Values...) {
            Require(inTick);
            ++_answers[call];
        };
    }

    bool AllAnsweredOnce() const {
        // A count of 0 is a lost completion and 2 a repeated one; both fail. With no calls made,
        // this is true.
        return std::ranges::all_of(_answers, [](int count) { return count == 1; });
    }

    bool inTick = false;

private:
    std::vector<int> _answers;
};

/// Makes up what a server might say, from the names in play, which blind mutation would never hit upon.
class Server {
public:
    Server(FuzzedDataProvider& input, std::shared_ptr<Wire>& wire) : _input(input), _wire(wire) {}

    void Say() {
        // There is no wire until the client has connected for the first time.
        if (!_wire) return;
        switch (_input.ConsumeIntegralInRange(0, 5)) {
            case 0: return Deliver(Reply{RequestId(), AnyResult(), User(), SomeLobby(), Found(), _input.ConsumeBool()});
            case 1:
                return Deliver(
                    LobbyNotice{Word(), LobbyChange(Small(2)), User(), LobbyMemberStatus(Small(5)), SomeLobby()});
            case 2: return Deliver(PeerMessage{User(), PeerMessageKind(Small(3)), Word(), Small(3), Noise()});
            case 3: return Deliver(Superseded{});
            case 4: return _wire->toClient.push_back(Noise());
            // Only marks the link as cut; what was queued before is still delivered first.
            default: _wire->failure = "cut";
        }
    }

    ProductUserId User() { return {_input.ConsumeBool() ? "me" : Word()}; }
    std::string Word() { return Words[_input.ConsumeIntegralInRange<std::size_t>(0, std::size(Words) - 1)]; }
    std::uint8_t Small(std::uint8_t most) { return _input.ConsumeIntegralInRange<std::uint8_t>(0, most); }
    Bytes Noise() { return _input.ConsumeBytes<std::uint8_t>(_input.ConsumeIntegral<std::uint8_t>()); }

private:
    static constexpr const char* Words[] = {"", "lobby", "other", "peer", "1", "PASSWORD"};

    void Deliver(const ServerMessage& message) { _wire->toClient.push_back(EncodeServerMessage(message)); }

    // Mixes answers that fit with answers that do not. Half of the time, or when nothing was
    // asked, it is a number from 0 to 3, which may belong to no request; otherwise it is one that
    // was really sent, perhaps answered already.
    std::uint32_t RequestId() {
        const auto& asked = _wire->requests;
        if (asked.empty() || _input.ConsumeBool()) return _input.ConsumeIntegralInRange<std::uint32_t>(0, 3);
        return asked[_input.ConsumeIntegralInRange<std::size_t>(0, asked.size() - 1)];
    }

    // Success is drawn half of the time, so that calls often get past their first answer; the
    // other half takes any code from 0 to 15.
    Result AnyResult() { return _input.ConsumeBool() ? Result::Success : Result(Small(15)); }

    std::optional<LobbyDetails> SomeLobby() {
        if (_input.ConsumeBool()) return std::nullopt;
        return Lobby();
    }

    std::vector<LobbyDetails> Found() {
        std::vector<LobbyDetails> found;
        while (_input.ConsumeBool() && found.size() < 3) found.push_back(Lobby());
        return found;
    }

    LobbyDetails Lobby() {
        LobbyDetails lobby{Word(), User(), {Small(17), LobbyPermissionLevel(Small(2))}};
        if (_input.ConsumeBool()) lobby.attributes[Word()] = Word();
        // Adds up to three members. They are drawn independently, so the same user can appear
        // twice or the owner be absent.
        for (int count = Small(3); count > 0; --count) lobby.members.push_back({User(), {{Word(), Word()}}});
        return lobby;
    }

    FuzzedDataProvider& _input;
    // A reference to the shared pointer, so that the server always speaks on the newest link.
    std::shared_ptr<Wire>& _wire;
};

/// Whatever a player's game might ask of its client.
void Play(FuzzedDataProvider& input, Client& client, Server& server, Ledger& ledger) {
    // The calls that take a completion get it from the ledger, which from then on expects exactly
    // one answer. The others, such as `Logout` and the peer calls, are made without one.
    auto& lobbies = client.Lobbies();
    switch (input.ConsumeIntegralInRange(0, 11)) {
        case 0:
            return client.Accounts().Login({ExternalCredentialType::GoogleIdToken, "t"},
                                           ledger.Expect<const LoginInfo&>());
        case 1:
            return client.Accounts().CreateUser({{ExternalCredentialType::AppleIdToken, "t"}},
                                                ledger.Expect<const ProductUserId&>());
        case 2: return client.Accounts().Logout();
        case 3: return lobbies.Create({2}, ledger.Expect<const std::string&>());
        case 4: return lobbies.Find({1, server.Word()}, ledger.Expect<const std::vector<LobbyDetails>&>());
        case 5: return lobbies.Join(server.Word(), server.Word(), ledger.Expect());
        case 6: return lobbies.Leave(server.Word(), ledger.Expect());
        case 7: return lobbies.Update(server.Word(), {.memberAttributes = {{server.Word(), "v"}}}, ledger.Expect());
        case 8: return lobbies.Kick(server.Word(), server.User(), ledger.Expect());
        case 9: {
            const auto data = server.Noise();
            client.Peers().Send({server.User(), server.Word()}, server.Small(3), data,
                                PacketReliability(server.Small(2)));
            return;
        }
        case 10: client.Peers().AcceptConnection({server.User(), server.Word()}); return;
        default:
            // Takes from each of the four channels, 0 to 3, that the server and the player send
            // on; the result is not looked at.
            for (std::uint8_t channel = 0; channel < 4; ++channel) client.Peers().Receive(channel);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Runs once before the first input and silences the log for the whole process.
    Log::Redirect([](Log::Severity, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The wire and the ledger are declared outside the client's block because the client refers to
    // both, through the connector and the completions, and must be destroyed first.
    std::shared_ptr<Wire> wire;
    Ledger ledger;
    Client::Clock::time_point now{std::chrono::hours(1)};
    {
        Client client({.deviceFile = "/nonexistent/device"}, std::make_unique<FakeConnector>(wire));
        // The sole place where `inTick` is true. A completion run straight from a call of the
        // player, or while the client is being destroyed, therefore aborts.
        const auto tick = [&](std::chrono::milliseconds step) {
            ledger.inTick = true;
            client.Tick(now += step);
            ledger.inTick = false;
        };

        FuzzedDataProvider input(data, size);
        Server server(input, wire);
        // Each pass takes at least one byte to choose who acts, so the loop ends with the input.
        while (input.remaining_bytes() > 0) {
            switch (input.ConsumeIntegralInRange(0, 2)) {
                case 0: Play(input, client, server, ledger); break;
                case 1: server.Say(); break;
                // Steps of 0 to 6 seconds let both quick exchanges and long silences occur,
                // without waiting on a real clock.
                default: tick(std::chrono::milliseconds(input.ConsumeIntegralInRange(0, 6000)));
            }
        }

        // The server falls silent for good: every link it gives from now on breaks at once.
        for (int attempt = 0; attempt < 20 && (client.HasCallsInFlight() || !ledger.AllAnsweredOnce()); ++attempt) {
            // Set again on each pass, because the tick before may have connected anew and put an
            // unbroken wire in place.
            if (wire) wire->failure = "gone";
            tick(std::chrono::seconds(6));
        }
        Require(!client.HasCallsInFlight());
        // Checked apart from the calls in flight: the client could have forgotten a call without
        // ever running its completion.
        Require(ledger.AllAnsweredOnce());
    }
    return 0;
}
