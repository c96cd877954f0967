/*
 * Splits URLs into the parts that identify a server, and converts form fields to and from their
 * escaped text. Parsing and escaping are left to curl, whose strings are owned by `CurlText` so
 * that they are freed on every path. Form names and values are escaped one by one, and the
 * separators are added or found outside that step.
 */
#include "engine/http/url.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <ranges>

#include <curl/curl.h>
#include <fmt/format.h>

#include "protocol/server_address.h"

namespace orvale {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string LowerCasePart(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    // The flag makes curl supply the scheme's default port when the URL names none. On failure
    // `raw` stays null and the result is empty.
    curl_url_get(url, part, &raw, CURLU_DEFAULT_PORT);
    const CurlText owned(raw, curl_free);
    std::string text = raw ? raw : "";
    // `std::tolower` is undefined for negative values, hence the unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Unescape(std::string text) {
    // Done before decoding, so that an escaped plus survives: `a+b%2Bc` becomes `a b+c`.
    std::ranges::replace(text, '+', ' ');
    int size = 0;
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &size), curl_free);
    // The size is passed on because the decoded text may contain zero bytes.
    return plain ? std::string(plain.get(), size) : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto scheme = LowerCasePart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const auto port = std::stoi(LowerCasePart(url.get(), CURLUPART_PORT));
    return Url{scheme, LowerCasePart(url.get(), CURLUPART_HOST), static_cast<std::uint16_t>(port)};
}

std::string Url::Authority() const {
    // For https, port 443 gives just the host, while 8443 is appended to it.
    return port == (scheme == "https" ? 443 : 80) ? host : fmt::format("{}:{}", host, port);
}

bool Url::IsLoopback() const {
    // Brackets are stripped for the check: `[::1]` has five characters, and the middle three give
    // `::1`.
    return protocol::IsLoopbackHost(host.starts_with('[') ? host.substr(1, host.size() - 2) : host);
}

std::string EscapeUrlText(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which a view without a
    // terminator does not allow.
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", EscapeUrlText(name), EscapeUrlText(value));
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    for (const auto piece : std::views::split(text, '&')) {
        const std::string pair(piece.begin(), piece.end());
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        // Only the first equals sign separates: `a=b=c` gives `a` and `b=c`. Without one, the
        // whole piece is the name and the value is empty.
        fields.emplace_back(Unescape(pair.substr(0, equals)),
                            equals == pair.npos ? "" : Unescape(pair.substr(equals + 1)));
    }
    return fields;
}

std::optional<std::string> FindField(const FormFields& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &FormFields::value_type::first);
    if (found == fields.end()) return std::nullopt;
    return found->second;
}

}  // namespace orvale
