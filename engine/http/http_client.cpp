/*
 * Runs HTTP requests as transfers on a thread that is created for the first one. Send starts a
 * transfer and suspends until it is done or its server is given up, while Start hands the transfer
 * to callers who poll. Both leave it in _inFlight, which the network phase prunes and, under a
 * stepped clock, waits on.
 */
#include "engine/http/http_client.h"

#include <algorithm>

#include "engine/base/finally.h"
#include "engine/http/http_transfer.h"
#include "engine/http/private/transfer_thread.h"
#include "engine/http/url.h"
#include "engine/tasks/wait.h"
#include "engine/time/clock.h"
#include "engine/time/phase.h"

namespace orvale {

using namespace std::chrono_literals;

HttpClient::HttpClient() : _everyFrame(OnPhase(Phase::Network).Subscribe([this] { WaitIfStepped(); })) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    const auto server = Url::Parse(request.url);
    const HttpResponse unreachable{.error = "Unreachable: another request to it timed out"};
    if (IsGivenUp(server)) co_return unreachable;
    const auto transfer = Start(std::move(request));
    const Finally abandon([&] { transfer->isAborted = true; });
    co_await WaitUntil([&] { return transfer->IsDone() || IsGivenUp(server); }, token);
    if (!transfer->IsDone()) co_return unreachable;
    const HttpResponse& response = transfer->Response();
    // The round may have ended or begun during the wait, so it is looked up again here. The last
    // test keeps a server from being listed twice.
    if (response.isTimedOut && server && _timedOutInRound && !IsGivenUp(server)) _timedOutInRound->push_back(*server);
    co_return response;
}

void HttpClient::BeginRound() {
    if (!_timedOutInRound) _timedOutInRound.emplace();
}

void HttpClient::EndRound() {
    _timedOutInRound.reset();
}

bool HttpClient::IsGivenUp(const std::optional<Url>& server) const {
    // A URL that did not parse has no server and is never given up.
    return server && _timedOutInRound && std::ranges::find(*_timedOutInRound, *server) != _timedOutInRound->end();
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request) {
    auto pin = PinFor(request.url);
    const auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(pin));
    if (!_thread) _thread = std::make_unique<TransferThread>();
    _thread->Add(transfer);
    _inFlight.push_back(transfer);
    return transfer;
}

std::string HttpClient::PinFor(const std::string& url) const {
    return _server && Url::Parse(url) == Url::Parse(_server->Origin()) ? _server->fingerprint : "";
}

void HttpClient::WaitIfStepped() {
    std::erase_if(_inFlight, [](const auto& transfer) { return transfer->IsDone(); });
    if (_inFlight.empty() || !Service<Clock>().IsStepped()) return;

    // A certificate handler may be waiting for a task, and holds up every transfer meanwhile: frames must go on.
    const auto hasHandler = [](const auto& transfer) { return bool(transfer->request.certificateHandler); };
    // Waits briefly and leaves _inFlight as it is, so the next frame comes back to the transfers
    // still running.
    if (const auto handled = std::ranges::find_if(_inFlight, hasHandler); handled != _inFlight.end()) {
        (*handled)->WaitFor(30ms);
        return;
    }
    // The list is emptied first, because a subscriber of onWaiting may start a request and so add
    // to _inFlight during the loop. Such a request is waited for in the next frame.
    for (const auto& transfer : std::exchange(_inFlight, {})) {
        while (!transfer->WaitFor(1ms)) onWaiting.Raise();
    }
}

}  // namespace orvale
