/*
 * Reads the claims of an ID token and holds the text helpers that the sign-in code shares. A token
 * is split at its dots, the middle part is turned back into JSON, and five text members are copied
 * out.
 */
#include "game/accounts/web/json_web_token.h"

#include <algorithm>

#include "engine/system/encoding.h"
#include "framework/core/text/string_ex.h"

namespace orvale {
namespace {

std::optional<std::string> Base64UrlDecode(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Restores the padding that the token format leaves off: 43 characters get one '=', 44 get
    // none. The outer remainder turns a 4 into 0.
    text.append((4 - text.size() % 4) % 4, '=');
    return Encoding::FromBase64(text);
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Encoding::ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string TextMember(const DataNode& record, std::string_view key) {
    const auto member = record.Find(key);
    // A member of another type counts as absent, so an `aud` given as a list comes out empty.
    return member && member->IsText() ? member->Text() : "";
}

std::optional<JwtPayload> ReadJwtPayload(std::string_view idToken) {
    const auto parts = StringEx::Split(idToken, ".");
    if (parts.size() != 3) return std::nullopt;
    const auto json = Base64UrlDecode(std::string(parts[1]));
    // A token of the wrong shape gives nothing, but three parts with an undecodable middle one are
    // an error the caller must catch.
    if (!json) throw DataError("ID token", "its payload is not base64url");

    const DataNode claims = DataNode::Parse(*json, "ID token");
    return JwtPayload{.iss = TextMember(claims, "iss"),
                      .aud = TextMember(claims, "aud"),
                      .sub = TextMember(claims, "sub"),
                      .name = TextMember(claims, "name"),
                      .email = TextMember(claims, "email")};
}

}  // namespace orvale
