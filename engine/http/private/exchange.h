#pragma once

#include <array>
#include <fstream>
#include <memory>
#include <string>

#include <curl/curl.h>
#include <openssl/types.h>

#include "engine/http/http_transfer.h"

namespace orvale {

/// One transfer as curl sees it: a configured handle, and what its callbacks gather.
class Exchange {
public:
    /// Throws `std::runtime_error` for a request that must not or cannot be made.
    explicit Exchange(std::shared_ptr<HttpTransfer> transfer);
    Exchange(const Exchange&) = delete;

    CURL* Handle() const { return _handle.get(); }
    const HttpTransfer& Transfer() const { return *_transfer; }

    /// Hands the outcome to whoever waits for it.
    void Finish(CURLcode code);

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    void SetBody();
    void SetTimeouts();
    void SetValidation();
    std::size_t Receive(std::string_view bytes);
    bool Validate(X509_STORE_CTX* chain);
    std::string ErrorOf(CURLcode code) const;

    std::shared_ptr<HttpTransfer> _transfer;
    const HttpRequest& _request;
    HttpResponse _response;
    std::ofstream _file;
    std::array<char, CURL_ERROR_SIZE> _curlError{};
    std::string _ownError;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace orvale
