#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/online/accounts.h"
#include "engine/online/lobbies.h"
#include "engine/online/peers.h"
#include "engine/online/types.h"

namespace orvale::online {

class Connector;
class Session;

enum class Verbosity { Off, Warning, Info };

struct ClientSettings {
    ServerAddress server;
    /// Where this device's secret is kept, readable by its owner only.
    std::filesystem::path deviceFile;
    std::chrono::milliseconds callTimeout = std::chrono::seconds(5);
};

/// One player's view of the online service. It exists whether or not a server does, and connects at the first call.
///
/// Every completion and event runs inside `Tick`. A call fails with `NoConnection` while the link is down and with
/// `TimedOut` when it is not answered in time. A signed-in client reconnects by itself, and then reports what it
/// missed as ordinary lobby events. Destroying it signs out; calls in flight are dropped. Main loop only.
class Client {
public:
    using Clock = std::chrono::steady_clock;

    explicit Client(const ClientSettings& settings);
    /// Reaches the server some other way than by a socket.
    Client(const ClientSettings& settings, std::unique_ptr<Connector> connector);
    ~Client();

    online::Accounts& Accounts() { return _accounts; }
    online::Lobbies& Lobbies() { return _lobbies; }
    online::Peers& Peers() { return _peers; }

    /// Not valid while nobody is signed in.
    const ProductUserId& LocalUserId() const;

    /// Once a frame, before the game's own updates.
    void Tick(Clock::time_point now = Clock::now());
    bool HasCallsInFlight() const;

    /// False from the moment the link breaks until it is back: what "offline" means to a player in a lobby.
    bool IsServerReachable() const;

    void SetVerbosity(Verbosity verbosity);

private:
    class Router;

    std::unique_ptr<Router> _router;
    std::unique_ptr<Session> _session;
    online::Accounts _accounts;
    online::Lobbies _lobbies;
    online::Peers _peers;
};

}  // namespace orvale::online
