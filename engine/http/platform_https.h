#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/service.h"

namespace orvale {

class HttpClient;

/// A request through the platform's own HTTPS stack. Destroying it abandons it.
class WebApiHttpsRequest {
public:
    virtual ~WebApiHttpsRequest() = default;

    /// Does not block.
    virtual void Start() = 0;
    virtual bool IsDone() const = 0;

    virtual int StatusCode() const = 0;
    virtual std::string ResponseText() const = 0;
    /// Why no whole answer came; empty when one did, whatever its status.
    virtual std::string Error() const = 0;
};

/// Connects to a server to learn which certificate it presents. Destroying it abandons it.
class ServerCertificateProbe {
public:
    virtual ~ServerCertificateProbe() = default;

    /// Does not block.
    virtual void Start() = 0;
    virtual bool IsDone() const = 0;

    /// As `CertificateFingerprint` gives it; empty unless the platform accepted the certificate for that host.
    virtual std::string Fingerprint() const = 0;
    virtual std::string Error() const = 0;
};

/// The service that bridges to the two HTTPS helpers that a phone supplies. On a desktop they are written over curl,
/// with a thread apart from `HttpClient`'s, and accept what the system trusts or the game's server pins.
/// A test provides a subclass to stand for a phone; there, making a helper whose class is missing throws.
class PlatformHttps {
public:
    static PlatformHttps& Instance() { return Service<PlatformHttps>(); }

    PlatformHttps();
    virtual ~PlatformHttps();

    /// The Android SDK level, which a desktop does not have.
    virtual std::optional<int> SdkLevel() const { return std::nullopt; }
    virtual bool HasCertificateProbe() const { return true; }

    virtual std::unique_ptr<WebApiHttpsRequest> NewRequest(std::string url, std::string method, std::string body,
                                                           std::string contentType, int timeoutMs);
    /// The authority is a host, with a colon and a port unless that is 443.
    virtual std::unique_ptr<ServerCertificateProbe> NewProbe(const std::string& authority, int timeoutMs);

private:
    HttpClient& Client();

    std::unique_ptr<HttpClient> _client;
};

/// The SHA-256 of a certificate's DER bytes, as 64 lowercase hexadecimal digits.
std::string CertificateFingerprint(std::string_view certificate);

}  // namespace orvale
