#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/http/http_request.h"
#include "engine/http/url.h"
#include "engine/tasks/task.h"
#include "protocol/server_address.h"

namespace orvale {

class HttpTransfer;
class TransferThread;

using protocol::ServerAddress;

/// The service that makes HTTP requests, on a thread of its own. A failure is a response, never an exception.
/// Under a stepped clock the network phase waits for the requests in flight.
class HttpClient {
public:
    static HttpClient& Instance() { return Service<HttpClient>(); }

    HttpClient();
    virtual ~HttpClient();

    /// Names the game's server. When the address pins a certificate, requests to it accept no other.
    void SetServer(ServerAddress server) { _server = std::move(server); }
    const std::optional<ServerAddress>& Server() const { return _server; }
    /// `https://HOST:PORT`, to put before a path; empty without a server.
    std::string ServerOrigin() const { return _server ? _server->Origin() : ""; }

    /// Cancelling abandons the request.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

    /// Begins a round of requests that a player waits for one after another, unless one is under way. Within it, once
    /// a request sent to a server has timed out, the others to that server, those under way and those to come, fail
    /// at once as connection errors rather than each waiting out its own time. Only a timeout counts: a slow answer, a
    /// refusal or an error status leaves the server be.
    void BeginRound();
    /// Every server is tried again.
    void EndRound();

    /// For those who poll. A test may override this and finish the transfers itself.
    virtual std::shared_ptr<HttpTransfer> Start(HttpRequest request);

    /// Raised again and again while a frame waits, for whatever in this process a request may be waiting on.
    Event<> onWaiting;

private:
    std::string PinFor(const std::string& url) const;
    void WaitIfStepped();
    bool IsGivenUp(const std::optional<Url>& server) const;

    std::optional<ServerAddress> _server;
    /// While a round is under way, the servers that have let one of its requests time out.
    std::optional<std::vector<Url>> _timedOutInRound;
    std::unique_ptr<TransferThread> _thread;
    std::vector<std::shared_ptr<HttpTransfer>> _inFlight;
    ScopedSubscription _everyFrame;
};

}  // namespace orvale
