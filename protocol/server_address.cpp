/*
 * Parses a server's address and writes it back in one uniform form. `Parse` consumes a shrinking
 * view from the left, piece by piece, so the order of its steps is the grammar. `ToString` builds
 * on `Origin`, and that on `Authority`.
 */
#include "protocol/server_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "protocol/digest.h"

namespace orvale::protocol {
namespace {

bool IsMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The stop character stays in `text` for the next step. Without one, everything is taken.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const auto taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// Brackets let an IPv6 host contain colons: `[::1]:8443` gives `::1` and leaves `:8443`. An empty
// host is refused.
std::optional<std::string> TakeHost(std::string_view& text) {
    const bool bracketed = TakePrefix(text, "[");
    const auto host = TakeUntil(text, bracketed ? "]" : ":/#");
    const bool sound = bracketed ? IsMadeOf(host, "0123456789abcdef:.") && TakePrefix(text, "]")
                                 : IsMadeOf(host, "0123456789abcdefghijklmnopqrstuvwxyz._-");
    if (!sound) return std::nullopt;
    return std::string(host);
}

bool ReadPort(std::string_view digits, std::uint16_t& port) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The end is compared so that `80x` fails; a number above 65535 or no digits at all sets
    // `error`.
    return error == std::errc{} && end == digits.data() + digits.size();
}

}  // namespace

// Compares exactly and in lower case, which `Parse` has ensured. Other loopback addresses do not
// count.
bool IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "::1" || host == "127.0.0.1";
}

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    std::string lower(text);
    // `tolower` is undefined for negative values, hence `unsigned char`. Fingerprint digits are
    // lowered too, so capitals are accepted there.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view rest = lower;

    ServerAddress address;
    if (TakePrefix(rest, "http://")) {
        address = {.secure = false, .port = 80};
    } else if (!TakePrefix(rest, "https://")) {
        return std::nullopt;
    }

    const auto host = TakeHost(rest);
    if (!host || (!address.secure && !IsLoopbackHost(*host))) return std::nullopt;
    address.host = *host;
    // Without a colon the scheme's default port stays; a colon with no digits is refused.
    if (TakePrefix(rest, ":") && !ReadPort(TakeUntil(rest, "/#"), address.port)) return std::nullopt;

    // One slash is optional. Whatever else remains must be a fingerprint, so a path is refused.
    TakePrefix(rest, "/");
    if (rest.empty()) return address;
    if (!address.secure || !TakePrefix(rest, "#") || !IsDigest(rest)) return std::nullopt;
    address.fingerprint = rest;
    return address;
}

std::string ServerAddress::ToString() const {
    return fingerprint.empty() ? Origin() : fmt::format("{}#{}", Origin(), fingerprint);
}

std::string ServerAddress::Origin() const {
    return fmt::format("{}://{}", secure ? "https" : "http", Authority());
}

// Restores the brackets that `TakeHost` removed, as in `[::1]:443`.
std::string ServerAddress::Authority() const {
    return host.find(':') == host.npos ? fmt::format("{}:{}", host, port) : fmt::format("[{}]:{}", host, port);
}

}  // namespace orvale::protocol
