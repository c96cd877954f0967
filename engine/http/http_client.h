#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/http/http_request.h"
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

    /// For those who poll. A test may override this and finish the transfers itself.
    virtual std::shared_ptr<HttpTransfer> Start(HttpRequest request);

    /// Raised again and again while a frame waits, for whatever in this process a request may be waiting on.
    Event<> onWaiting;

private:
    std::string PinFor(const std::string& url) const;
    void WaitIfStepped();

    std::optional<ServerAddress> _server;
    std::unique_ptr<TransferThread> _thread;
    std::vector<std::shared_ptr<HttpTransfer>> _inFlight;
    ScopedSubscription _everyFrame;
};

}  // namespace orvale
