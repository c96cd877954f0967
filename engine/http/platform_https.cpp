/*
 * Implements the two HTTPS helpers for the desktop on top of HttpClient. PlatformHttps builds each
 * helper with a prepared request and a client of its own; Start turns the request into a transfer,
 * and the accessors read that transfer's response. The requests differ mainly in that a probe only
 * connects.
 */
#include "engine/http/platform_https.h"

#include "engine/http/http_client.h"
#include "engine/http/http_transfer.h"
#include "protocol/digest.h"

namespace orvale {
namespace {

/// What both helpers are: a transfer that is started later and polled.
template <class Contract>
class Polled : public Contract {
public:
    Polled(HttpClient& client, HttpRequest request) : _client(client), _request(std::move(request)) {}

    ~Polled() override {
        // The transfer is shared with the network thread and outlives this object, so it has to be
        // told to stop.
        if (_transfer) _transfer->isAborted = true;
    }

    void Start() override { _transfer = _client.Start(_request); }
    bool IsDone() const override { return _transfer && _transfer->IsDone(); }

    std::string Error() const override {
        // A status such as 404 also carries an error text, but a whole answer came, so the
        // contract wants an empty string here.
        return Response().outcome == HttpResponse::Outcome::ConnectionError ? Response().error : "";
    }

protected:
    // Response() on a running transfer would block. Until it is done a default response stands in,
    // with status 0 and empty texts, so an empty Error does not mean success before IsDone.
    HttpResponse Response() const { return IsDone() ? _transfer->Response() : HttpResponse(); }

private:
    // Held by reference, so the client must still exist when Start is called.
    HttpClient& _client;
    HttpRequest _request;
    std::shared_ptr<HttpTransfer> _transfer;
};

class NativeRequest final : public Polled<WebApiHttpsRequest> {
public:
    using Polled::Polled;

    int StatusCode() const override { return Response().status; }
    std::string ResponseText() const override { return Response().text; }
};

class NativeProbe final : public Polled<ServerCertificateProbe> {
public:
    using Polled::Polled;

    // The chain is accepted before the host name is checked, so only a success vouches for it.
    std::string Fingerprint() const override { return Response().IsSuccess() ? Response().certificateFingerprint : ""; }
};

}  // namespace

// Defined here because the header only declares HttpClient, and the unique_ptr needs the whole
// type to destroy it.
PlatformHttps::PlatformHttps() = default;

PlatformHttps::~PlatformHttps() = default;

std::unique_ptr<WebApiHttpsRequest> PlatformHttps::NewRequest(std::string url, std::string method, std::string body,
                                                              std::string contentType, int timeoutMs) {
    return std::make_unique<NativeRequest>(Client(), HttpRequest{.url = std::move(url),
                                                                 .method = std::move(method),
                                                                 .body = std::move(body),
                                                                 .contentType = std::move(contentType),
                                                                 .timeout = std::chrono::milliseconds(timeoutMs)});
}

std::unique_ptr<ServerCertificateProbe> PlatformHttps::NewProbe(const std::string& authority, int timeoutMs) {
    return std::make_unique<NativeProbe>(Client(), HttpRequest{.url = "https://" + authority,
                                                               .timeout = std::chrono::milliseconds(timeoutMs),
                                                               .connectOnly = true});
}

HttpClient& PlatformHttps::Client() {
    if (!_client) _client = std::make_unique<HttpClient>();
    // Repeated for each new helper, so that a server named after the client was made still brings
    // its pin along.
    if (const auto& server = HttpClient::Instance().Server()) _client->SetServer(*server);
    return *_client;
}

std::string CertificateFingerprint(std::string_view certificate) {
    return protocol::DigestOf(certificate);
}

}  // namespace orvale
