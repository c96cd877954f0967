#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvale {

/// Decides about the certificate that a server presents, given its DER bytes. It is called on the network thread and
/// may block there.
using CertificateHandler = std::function<bool(std::string_view certificate)>;

/// HTTPS, or plain HTTP to this machine. Redirects are not followed.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    std::string contentType;

    /// For the whole exchange; for a download, for connecting and for each silence.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer answer is a connection error.
    std::int64_t maxBytes = 16 * 1024 * 1024;
    /// Makes this a download: the answer goes to the file, which a failure removes.
    std::filesystem::path saveTo;

    /// Takes the place of the system's authorities. A pinned server must still show its pinned certificate.
    CertificateHandler certificateHandler;
    /// Stops once the server's certificate has been accepted, to learn its fingerprint.
    bool connectOnly = false;
};

struct HttpResponse {
    enum class Outcome {
        Success,
        ConnectionError,  ///< No whole answer came: refused, cut, timed out, or an unacceptable certificate.
        ProtocolError,    ///< An answer came with a status outside 200 to 299.
    };

    Outcome outcome = Outcome::ConnectionError;
    /// 0 when none came.
    int status = 0;
    std::string text;
    /// Empty on success; "HTTP/1.1 404" and the like for a status; mentions "SSL" when the certificate was refused.
    std::string error;
    /// The request was given up for its timeout: connecting, the whole exchange, or a download's silence.
    bool isTimedOut = false;

    /// The SHA-256 of a downloaded file.
    std::string digest;
    /// The SHA-256 of the accepted certificate, for a request that only connects.
    std::string certificateFingerprint;

    bool IsSuccess() const { return outcome == Outcome::Success; }
};

}  // namespace orvale
