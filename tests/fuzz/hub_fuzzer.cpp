// Lets two signed-in members of one lobby, and an anonymous socket, say anything at all to the hub.
// Another lobby must never hear of it, every answer must be well-formed, and nothing may stay behind.
#include <array>
#include <chrono>
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "protocol/digest.h"
#include "server/online/hub.h"

namespace {

using namespace orvale::protocol;
using namespace orvale::server;

// Aborts by itself and not through `assert`, so the check also holds in builds that define
// `NDEBUG`.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Stands in for the connection of one member and insists that whatever the hub sends can be
// decoded.
struct Listening final : Outlet {
    void Send(Bytes message, bool) override {
        const auto decoded = DecodeServerMessage(message);
        Require(decoded.has_value());
        if (const auto* reply = std::get_if<Reply>(&*decoded)) lastReply = *reply;
        // Closing counts as well as sending, so the final check on the victim also catches a hub
        // that cuts it off.
        ++heard;
    }
    void Close() override { ++heard; }

    Reply lastReply;
    int heard = 0;
};

struct Caller {
    explicit Caller(Hub& hub) : hub(hub), session(hub.Open(outlet, {.network = "here", .isLocal = true}, {})) {}

    // Relies on the hub answering within `Receive`. If no reply came, this would return the one
    // before.
    Reply Ask(const Call& call) {
        hub.Receive(session, EncodeClientMessage(Request{1, call}), {});
        return outlet->lastReply;
    }

    std::string SignInAs(std::string_view name) { return Ask(SignIn{{.token = DigestOf(name)}, true}).user.text; }

    std::string OpenLobby(const Attributes& attributes) {
        // `value()` throws when the lobby was not created, which ends the run instead of going on
        // with a broken setup.
        const auto id = Ask(CreateLobby{}).lobby.value().lobbyId;
        Ask(UpdateLobby{id, {.attributes = attributes}});
        return id;
    }

    Hub& hub;
    // Must be declared before `session`: members are initialized in this order, and opening the
    // session already needs the outlet.
    std::shared_ptr<Listening> outlet = std::make_shared<Listening>();
    Hub::SessionId session;
};

/// Builds calls out of the ids in play, which blind mutation would never hit upon.
class Improviser {
public:
    Improviser(FuzzedDataProvider& input, std::vector<std::string> words) : _input(input), _words(std::move(words)) {}

    // About half of the messages are well-formed requests, a quarter raw bytes and a quarter peer
    // messages.
    Bytes Message() {
        if (_input.ConsumeBool()) return EncodeClientMessage(Request{1, AnyCall()});
        if (_input.ConsumeBool()) return Noise();
        return EncodeClientMessage(PeerMessage{{Word()}, PeerMessageKind(Small()), Word(), 0, Noise()});
    }

private:
    Call AnyCall() {
        switch (_input.ConsumeIntegralInRange(0, 8)) {
            // The tokens are digests of "0" to "4". The first two match the rogues signed in at
            // the start, so a session can take on the same user as another; the token of "victim"
            // is never made.
            case 0: return SignIn{{.token = DigestOf(std::to_string(Small()))}, _input.ConsumeBool(), Word()};
            case 1: return SignOut{};
            case 2: return CreateLobby{{Small(), LobbyPermissionLevel(Small())}};
            case 3: return FindLobbies{{Small(), Word(), SomeAttributes()}};
            case 4: return JoinLobby{Word(), Word()};
            case 5: return LeaveLobby{Word()};
            case 6: return DestroyLobby{Word()};
            case 7: return KickMember{Word(), {Word()}};
            default: return UpdateLobby{Word(), AnyModification()};
        }
    }

    LobbyModification AnyModification() {
        LobbyModification modification{.attributes = SomeAttributes(), .memberAttributes = SomeAttributes()};
        if (_input.ConsumeBool()) modification.maxMembers = Small();
        if (_input.ConsumeBool()) modification.removedAttributes = {Word()};
        return modification;
    }

    Attributes SomeAttributes() { return _input.ConsumeBool() ? Attributes{{Word(), Word()}} : Attributes(); }
    // Needs at least one word, as `size() - 1` would wrap around on an empty list.
    std::string Word() { return _words[_input.ConsumeIntegralInRange<std::size_t>(0, _words.size() - 1)]; }
    std::uint8_t Small() { return _input.ConsumeIntegralInRange<std::uint8_t>(0, 4); }
    Bytes Noise() { return _input.ConsumeBytes<std::uint8_t>(_input.ConsumeIntegral<std::uint8_t>()); }

    FuzzedDataProvider& _input;
    std::vector<std::string> _words;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The store lives on across inputs, while the hub is new for each.
    static Store store;
    // Any line that the hub hands to this callback counts as a failure.
    Hub hub(store, {}, [](std::string_view) { std::abort(); });

    Caller victim(hub);
    // The first two are signed in below; the third starts out anonymous and may sign in later
    // through the improviser.
    std::array rogues{Caller(hub), Caller(hub), Caller(hub)};
    std::vector<std::string> words{"", "1", "2", "ROOM_CODE", "HAS_PASSWORD", "PASSWORD"};
    words.insert(words.end(), {victim.SignInAs("victim"), rogues[0].SignInAs("0"), rogues[1].SignInAs("1")});
    // The password is random and is not added to the words, so the rogues know the id of this
    // lobby but have nothing to enter it with.
    words.push_back(victim.OpenLobby({{"ROOM_CODE", "1"}, {"HAS_PASSWORD", "1"}, {"PASSWORD", RandomHex(8)}}));
    words.push_back(rogues[0].OpenLobby({{"ROOM_CODE", "2"}}));
    // `words.back()` is the lobby of the first rogue only because its id was added last.
    rogues[1].Ask(JoinLobby{words.back()});
    // Forgets the replies to the setup, so that whatever is counted from here on was caused by the
    // rogues.
    victim.outlet->heard = 0;

    FuzzedDataProvider input(data, size);
    Improviser improviser(input, words);
    Time now;
    while (input.remaining_bytes() > 0) {
        const auto& rogue = rogues[input.ConsumeIntegralInRange(0, 2)];
        hub.Receive(rogue.session, improviser.Message(), now);
        // Time is invented: it moves on by 0 to 15 seconds after each message, and the hub sees it
        // only through its arguments.
        hub.Sweep(now += std::chrono::seconds(input.ConsumeIntegralInRange(0, 15)));
    }
    // Checked before the victim's own session is lost, so that only the rogues can have caused a
    // message.
    Require(victim.outlet->heard == 0);

    hub.Lose(victim.session, now);
    for (const auto& rogue : rogues) hub.Lose(rogue.session, now);
    // One sweep a minute after the last session was lost must release everything that the hub
    // still holds.
    hub.Sweep(now + std::chrono::minutes(1));
    Require(hub.HeldCount() == 0);
    return 0;
}
