#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvale::protocol {

/// The one text that leads a player to a server: `https://HOST[:PORT][#FINGERPRINT]`, or `http://` on loopback.
struct ServerAddress {
    bool secure = true;
    std::string host;  ///< In lower case; an IPv6 address has no brackets.
    std::uint16_t port = 443;
    /// The digest of the only certificate to accept. When empty, the system's authorities decide.
    std::string fingerprint;

    /// Nothing for any other form, and for plain HTTP that would leave this machine.
    static std::optional<ServerAddress> Parse(std::string_view text);

    std::string ToString() const;
    /// The address without its fingerprint, to which a path can be appended.
    std::string Origin() const;
    /// `HOST:PORT`
    std::string Authority() const;

    bool operator==(const ServerAddress&) const = default;
};

bool IsLoopbackHost(std::string_view host);

}  // namespace orvale::protocol
