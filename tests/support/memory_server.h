#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/online/client.h"
#include "server/online/hub.h"
#include "tests/support/temp_folder.h"

namespace orvale {

/// The server's real accounts, lobbies and relay, with clients wired straight to them: no sockets, no threads, and
/// the game's clock. Its clients are ticked in the network phase of every frame. It must end before the `Runtime`.
class MemoryServer {
public:
    explicit MemoryServer(const server::Limits& limits = {});
    ~MemoryServer();

    /// A client on a device of its own, not yet signed in.
    online::Client& AddClient();
    /// The same, as the run's own (`online::LocalClient`).
    online::Client& AddLocalClient();
    /// A second client on the same device, as after a restart.
    online::Client& AddClientOnDeviceOf(const online::Client& client);

    /// Creates the device id and the account as needed, and is done when it returns.
    online::ProductUserId SignIn(online::Client& client);
    /// Ticks every client without a frame.
    void Tick();

    /// Breaks the client's link, and lets no other open until `Restore`.
    void Cut(const online::Client& client);
    /// Leaves the link open but loses everything on it, until `Restore`.
    void Stall(const online::Client& client);
    void Restore(const online::Client& client);

    /// Answers the next call of that kind, such as `protocol::UpdateLobby`, with `result` in place of making it.
    template <class Call>
    void FailNext(online::Result result) {
        _failures.push_back({protocol::Call(Call()).index(), result});
    }

    /// Sees every message that a client sends.
    std::function<void(const online::Client& sender, const protocol::ClientMessage&)> onMessage;

private:
    class Wire;
    struct Device;
    struct Failure {
        std::size_t call;
        online::Result result;
    };

    Device& Add(std::filesystem::path deviceFile);
    Device& DeviceOf(const online::Client& client);
    void Deliver(Device& from, Wire& wire, const protocol::Bytes& bytes);

    TempFolder _folder;
    server::Store _store;
    server::Hub _hub;
    std::vector<std::shared_ptr<Device>> _devices;
    std::vector<Failure> _failures;
    ScopedSubscription _everyFrame;
};

}  // namespace orvale
