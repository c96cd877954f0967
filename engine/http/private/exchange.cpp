/*
 * Turns one `HttpTransfer` into a configured curl handle and its result into an `HttpResponse`.
 * The constructor checks the URL, opens the target file and sets the options. While curl runs, it
 * calls back into `Receive` for the body and, where `SetValidation` asks for it, into `Validate`
 * for the certificate. Both record their own reason for refusing in `_ownError`, which `ErrorOf`
 * prefers to curl's text. `Finish` comes last and moves the response out, so it may run only once.
 */
#include "engine/http/private/exchange.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/ssl.h>

#include "engine/base/log.h"
#include "engine/http/url.h"
#include "protocol/digest.h"

namespace orvale {

Exchange::Exchange(std::shared_ptr<HttpTransfer> transfer)
    : _transfer(std::move(transfer)), _request(_transfer->request) {
    const auto url = Url::Parse(_request.url);
    if (!url) throw std::runtime_error("Malformed URL");
    if (url->scheme == "http" && !url->IsLoopback()) throw std::runtime_error("Plain HTTP is for loopback only");
    if (!_handle) throw std::runtime_error("Out of memory");
    if (!_request.saveTo.empty()) {
        _file.open(_request.saveTo, std::ios::binary);
        if (!_file) throw std::runtime_error("Cannot write " + _request.saveTo.string());
    }

    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ERRORBUFFER, _curlError.data());
    // An empty proxy name switches off proxies, including those from the environment, which could
    // not reach this machine's own loopback.
    if (url->IsLoopback()) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_WRITEDATA, this);
    // Curl passes 1 as the element size, so the count alone is the number of bytes.
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* self) {
            return static_cast<Exchange*>(self)->Receive({bytes, count});
        });
    SetBody();
    SetTimeouts();
    SetValidation();
}

void Exchange::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    if (_file.is_open()) {
        _file.close();
        // Buffered bytes may fail to reach the disk only on closing. Such a file must not count as
        // a success.
        if (!_file && code == CURLE_OK) code = CURLE_WRITE_ERROR;
    }

    if (code != CURLE_OK) {
        _response.error = ErrorOf(code);
        // The outcome keeps its default here, and only the error text and the timeout flag are
        // set.
        _response.isTimedOut = code == CURLE_OPERATION_TIMEDOUT;
    } else if (!_request.connectOnly && (status < 200 || status > 299)) {
        _response.outcome = HttpResponse::Outcome::ProtocolError;
        _response.error = fmt::format("HTTP/1.1 {}", status);
    } else {
        // A connect-only exchange sends no HTTP request, so its status of 0 is no error.
        _response.outcome = HttpResponse::Outcome::Success;
    }

    if (!_request.saveTo.empty()) {
        std::error_code ignored;
        // The digest is taken from the closed file, so it covers what was really written. After a
        // failure the partial file is removed instead.
        if (_response.IsSuccess()) _response.digest = protocol::DigestOfFile(_request.saveTo).value_or("");
        if (!_response.IsSuccess()) std::filesystem::remove(_request.saveTo, ignored);
    }
    _transfer->Finish(std::move(_response));
}

void Exchange::SetBody() {
    if (_request.method == "GET") return;
    Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    // Curl does not copy the body. It stays valid because `_request` refers into the transfer that
    // `_transfer` keeps alive. This option also implies POST, which the custom method above
    // replaces.
    Set(CURLOPT_POSTFIELDS, _request.body.data());
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + _request.contentType).c_str()));
    // Curl does not copy the header list either, so `_headers` has to hold it for as long as the
    // handle is in use.
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void Exchange::SetTimeouts() {
    const long milliseconds = std::max<long>(1, _request.timeout.count());
    // Zero would mean no limit or curl's default, hence the minimum of 1. A plain request is
    // limited as a whole. A download may take any time as long as it connects in time and does not
    // stall.
    if (_request.saveTo.empty()) return Set(CURLOPT_TIMEOUT_MS, milliseconds);
    Set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl wants whole seconds here, so the value is rounded up: 1500 ms gives 2 s, and 1 ms gives
    // 1 s rather than 0, which would disable the check.
    Set(CURLOPT_LOW_SPEED_TIME, (milliseconds + 999) / 1000);
}

void Exchange::SetValidation() {
    Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // A resumed session shows no certificate, and might have been accepted under another rule.
    Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);

    if (!_transfer->pin.empty() || _request.certificateHandler) {
        Set(CURLOPT_SSL_VERIFYHOST, 0L);
        Set(CURLOPT_CAINFO, nullptr);
        Set(CURLOPT_CAPATH, nullptr);
    } else if (!_request.connectOnly) {
        return;
    }
    // Certificates are checked only during a handshake. A reused connection would skip it, and the
    // handler would never be asked.
    if (_request.certificateHandler || _request.connectOnly) {
        Set(CURLOPT_FRESH_CONNECT, 1L);
        Set(CURLOPT_FORBID_REUSE, 1L);
    }
    Set(CURLOPT_CONNECT_ONLY, static_cast<long>(_request.connectOnly));

    Set(CURLOPT_SSL_CTX_DATA, this);
    Set(
        CURLOPT_SSL_CTX_FUNCTION, +[](CURL*, void* context, void* self) {
            auto* tls = static_cast<SSL_CTX*>(context);
            // The connection may outlive this exchange, and must then not call back into it.
            SSL_CTX_set_options(tls, SSL_OP_NO_RENEGOTIATION);
            SSL_CTX_set_cert_verify_callback(
                tls,
                [](X509_STORE_CTX* chain, void* self) -> int { return static_cast<Exchange*>(self)->Validate(chain); },
                self);
            return CURLE_OK;
        });
}

std::size_t Exchange::Receive(std::string_view bytes) {
    // The count is raised before the comparison, so exactly `maxBytes` still passes. Returning
    // fewer bytes than were given makes curl abort with a write error.
    if ((_transfer->receivedBytes += std::ssize(bytes)) > _request.maxBytes) {
        _ownError = "The answer is larger than expected";
        return 0;
    }
    if (!_file.is_open()) {
        _response.text += bytes;
        return bytes.size();
    }
    return _file.write(bytes.data(), std::ssize(bytes)) ? bytes.size() : 0;
}

bool Exchange::Validate(X509_STORE_CTX* chain) {
    const auto* leaf = X509_STORE_CTX_get0_cert(chain);
    const auto encoding = leaf ? protocol::EncodingOf(*leaf) : "";
    const auto fingerprint = protocol::DigestOf(encoding);
    const auto& pin = _transfer->pin;

    bool accepted = false;
    // The pin is compared first, so a handler never sees a certificate that fails it. With both
    // set, both must agree.
    if (!pin.empty() && fingerprint != pin) {
        _ownError = "SSL certificate problem: it is not the expected one";
    } else if (_request.certificateHandler) {
        Log::Guard([&] { accepted = _request.certificateHandler(encoding); });
        if (!accepted) _ownError = "SSL certificate problem: its handler refused it";
    } else {
        // A matching pin suffices without a chain check. Without a pin, OpenSSL's ordinary
        // verification decides.
        accepted = !pin.empty() || X509_verify_cert(chain) == 1;
    }

    if (!_ownError.empty()) X509_STORE_CTX_set_error(chain, X509_V_ERR_CERT_REJECTED);
    if (accepted) _response.certificateFingerprint = fingerprint;
    return accepted;
}

std::string Exchange::ErrorOf(CURLcode code) const {
    if (!_ownError.empty()) return _ownError;
    return _curlError[0] ? _curlError.data() : curl_easy_strerror(code);
}

}  // namespace orvale
