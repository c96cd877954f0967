/*
 * Joins online clients to a real hub by plain function calls. Each connection is a `Wire`, shared
 * by the client's link and the hub: client messages go through `Deliver` into the hub, and the
 * hub's answers wait in the wire's queue until the client fetches them. Faults are flags on the
 * device, which outlast a link, and on the wire, which ends with it. Time comes from the run's
 * clock, so the server's time limits pass as the test steps frames.
 */
#include "tests/support/memory_server.h"

#include <deque>

#include <gtest/gtest.h>

#include "engine/online/link.h"
#include "engine/online/service.h"
#include "engine/time/clock.h"
#include "engine/time/phase.h"

namespace orvale {
namespace {

server::Time GameTime() {
    const std::chrono::duration<double> seconds(Service<Clock>().Seconds());
    return server::Time(std::chrono::duration_cast<server::Clock::duration>(seconds));
}

}  // namespace

/// The server's end of a link.
class MemoryServer::Wire final : public server::Outlet {
public:
    void Send(protocol::Bytes message, bool) override {
        if (!isStalled) toClient.push_back(std::move(message));
    }
    // Only marks the wire. Messages already queued can still be fetched.
    void Close() override { isClosed = true; }

    server::Hub::SessionId session = 0;
    std::deque<protocol::Bytes> toClient;
    bool isClosed = false;
    bool isStalled = false;
};

/// The run's own client outlives the server, so a device goes quiet when `server` is null.
struct MemoryServer::Device {
    class Link final : public online::Link {
    public:
        explicit Link(Device& device) : _device(device), _wire(std::make_shared<Wire>()) {
            // The device points at its newest wire, which is the one that `Cut`, `Stall` and
            // `Restore` act on.
            _device.wire = _wire;
            // A link made during a cut, or after the server has ended, starts out closed and opens
            // no session in the hub.
            _wire->isClosed = device.isCut || !device.server;
            _wire->isStalled = device.isStalled;
            if (!_wire->isClosed)
                _wire->session = device.server->_hub.Open(_wire, {.network = "test", .isLocal = true}, GameTime());
        }

        ~Link() override {
            // May name a session that `Cut` has already reported lost, or 0 if none was opened.
            if (_device.server) _device.server->_hub.Lose(_wire->session, GameTime());
        }

        void Send(protocol::Bytes message) override {
            if (_device.server && !_wire->isClosed && !_wire->isStalled)
                _device.server->Deliver(_device, *_wire, message);
        }

        std::optional<protocol::Bytes> Receive() override {
            if (_wire->toClient.empty()) return std::nullopt;
            auto message = std::move(_wire->toClient.front());
            _wire->toClient.pop_front();
            return message;
        }

        std::optional<std::string> Failure() const override {
            // Reported only once the queue is empty, so what the server sent before closing is
            // still read.
            if (!_wire->isClosed || !_wire->toClient.empty()) return std::nullopt;
            return "cut";
        }

    private:
        Device& _device;
        std::shared_ptr<Wire> _wire;
    };

    struct Connector final : online::Connector {
        explicit Connector(Device& device) : device(device) {}
        std::unique_ptr<online::Link> Connect() override { return std::make_unique<Link>(device); }

        Device& device;
    };

    Device(MemoryServer& server, std::filesystem::path file)
        : server(&server), file(file), client({.deviceFile = file}, std::make_unique<Connector>(*this)) {}

    MemoryServer* server;
    std::filesystem::path file;
    // A stand-by until the first link is made, so that `Cut` and `Stall` have a wire to mark.
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    bool isCut = false;
    bool isStalled = false;
    // Declared last, so that it is built when the members its connector uses are ready, and is
    // destroyed before them, along with its link.
    online::Client client;
};

// Any line that the hub reports fails the test.
MemoryServer::MemoryServer(const server::Limits& limits)
    : _hub(_store, limits, [](std::string_view line) { ADD_FAILURE() << line; }),
      _everyFrame(OnPhase(Phase::Network).Subscribe([this] { Tick(); })) {}

MemoryServer::~MemoryServer() {
    // A device may live on through the pointer that `AddLocalClient` provided. With `server` null,
    // its links no longer reach for the hub.
    for (const auto& device : _devices) device->server = nullptr;
}

online::Client& MemoryServer::AddClient() {
    // The count includes devices that share a file, so names may skip a number but do not repeat:
    // after "0" and a second client on that device, the next file is "2".
    return Add(_folder.Path() / std::to_string(_devices.size())).client;
}

online::Client& MemoryServer::AddLocalClient() {
    auto& client = AddClient();
    // Points at the client but shares ownership of the whole device, which thus lives as long as
    // the service does.
    return Provide(std::shared_ptr<online::Client>(_devices.back(), &client));
}

online::Client& MemoryServer::AddClientOnDeviceOf(const online::Client& client) {
    return Add(DeviceOf(client).file).client;
}

online::ProductUserId MemoryServer::SignIn(online::Client& client) {
    auto& accounts = client.Accounts();
    accounts.CreateDeviceId({});
    // A login that gives a continuance token has no account yet, so the user is created from
    // inside the callback.
    accounts.Login({}, [&accounts](online::Result, const online::LoginInfo& info) {
        if (info.continuanceToken) accounts.CreateUser(*info.continuanceToken, {});
    });
    // The whole exchange has to fit into this one tick; the check below fails the test if it does
    // not.
    client.Tick(GameTime());
    EXPECT_TRUE(client.LocalUserId().IsValid());
    return client.LocalUserId();
}

void MemoryServer::Tick() {
    _hub.Sweep(GameTime());
    // Loops over a copy, since a client's callback may add another client and so move the vector's
    // storage. The new one waits for the next tick.
    for (const auto& device : std::vector(_devices)) device->client.Tick(GameTime());
}

void MemoryServer::Cut(const online::Client& client) {
    auto& device = DeviceOf(client);
    // The flag on the wire ends the present link, and the one on the device keeps later links
    // closed.
    device.isCut = device.wire->isClosed = true;
    _hub.Lose(device.wire->session, GameTime());
}

void MemoryServer::Stall(const online::Client& client) {
    auto& device = DeviceOf(client);
    // Unlike in `Cut`, the hub is not told, so to the server the session merely falls silent.
    device.isStalled = device.wire->isStalled = true;
}

void MemoryServer::Restore(const online::Client& client) {
    auto& device = DeviceOf(client);
    // What a stalled link lost cannot be made good, so it ends as a real one would.
    device.wire->isClosed |= device.wire->isStalled;
    // Revives no closed wire: the client has to connect again, and its next link then works.
    device.isCut = device.isStalled = false;
}

MemoryServer::Device& MemoryServer::Add(std::filesystem::path deviceFile) {
    return *_devices.emplace_back(std::make_shared<Device>(*this, std::move(deviceFile)));
}

MemoryServer::Device& MemoryServer::DeviceOf(const online::Client& client) {
    // The client must be one that this server made, since the result is used unchecked.
    return **std::ranges::find(_devices, &client, [](const auto& device) { return &device->client; });
}

void MemoryServer::Deliver(Device& from, Wire& wire, const protocol::Bytes& bytes) {
    const auto message = protocol::DecodeClientMessage(bytes).value();
    // Comes before the choice of failure, so a test also sees the calls that are made to fail.
    if (onMessage) onMessage(from.client, message);

    const auto* request = std::get_if<protocol::Request>(&message);
    // Takes the earliest failure set for this kind of call, so two for the same kind are used up
    // in the order they were given.
    const auto failure =
        request ? std::ranges::find(_failures, request->call.index(), &Failure::call) : _failures.end();
    if (failure == _failures.end()) return _hub.Receive(wire.session, bytes, GameTime());

    protocol::Reply reply{.id = request->id, .result = failure->result};
    // The call never reaches the hub, so the reply carries the lobby as the client already knows
    // it.
    if (const auto* lobby = from.client.Lobbies().Joined()) reply.lobby = *lobby;
    _failures.erase(failure);
    wire.Send(protocol::EncodeServerMessage(reply), false);
}

}  // namespace orvale
