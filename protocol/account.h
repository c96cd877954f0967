#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>
#include <fmt/format.h>

namespace orvale::protocol {

/// The public identity of an account, chosen by the server. A default one stands for nobody.
struct ProductUserId {
    std::string text;

    bool IsValid() const { return !text.empty(); }
    auto operator<=>(const ProductUserId&) const = default;
};

/// Where a credential comes from. The server can verify only a device's, and refuses the others.
enum class ExternalCredentialType : std::uint8_t {
    DeviceidAccessToken,
    GoogleIdToken,
    AppleIdToken,
    SteamSessionTicket,
    AccountPortal,
};
BOOST_DESCRIBE_ENUM(ExternalCredentialType, DeviceidAccessToken, GoogleIdToken, AppleIdToken, SteamSessionTicket,
                    AccountPortal)

/// A proof of identity. The token is a secret: it is never logged, and the server keeps only its hash.
struct Credential {
    ExternalCredentialType type = ExternalCredentialType::DeviceidAccessToken;
    std::string token;
};

}  // namespace orvale::protocol

template <>
struct std::hash<orvale::protocol::ProductUserId> {
    std::size_t operator()(const orvale::protocol::ProductUserId& id) const { return hash<string>{}(id.text); }
};

template <>
struct fmt::formatter<orvale::protocol::ProductUserId> : formatter<std::string_view> {
    auto format(const orvale::protocol::ProductUserId& id, format_context& context) const {
        return formatter<std::string_view>::format(id.text, context);
    }
};
