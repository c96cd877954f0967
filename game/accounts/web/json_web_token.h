#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/data_node.h"

namespace orvale {

/// What an ID token says of its holder. Nothing has checked its signature: these are for showing, never for trusting.
struct JwtPayload {
    std::string iss;
    std::string aud;
    std::string sub;
    std::string name;
    std::string email;
};

/// Nothing unless the token has three parts. Throws when the middle one cannot be read.
std::optional<JwtPayload> ReadJwtPayload(std::string_view idToken);

/// The alphabet for addresses, without padding.
std::string Base64UrlEncode(std::string_view bytes);

/// A JSON record's text under a key; empty when there is none, or something else.
std::string TextMember(const DataNode& record, std::string_view key);

}  // namespace orvale
