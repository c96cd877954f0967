#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvale {

/// The parts of an absolute http or https URL that say which server it leads to, in lower case.
struct Url {
    std::string scheme;
    /// An IPv6 address keeps its brackets.
    std::string host;
    std::uint16_t port = 0;

    static std::optional<Url> Parse(const std::string& text);

    /// The host, with a colon and the port unless that is the scheme's default.
    std::string Authority() const;
    bool IsLoopback() const;

    bool operator==(const Url&) const = default;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

inline constexpr auto FormContentType = "application/x-www-form-urlencoded";

/// Writes every byte but letters, digits and `-._~` as `%XX`.
std::string EscapeUrlText(std::string_view text);
/// `a=1&b=2`, for a query or the body of a form.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);
/// The value of the first field of that name.
std::optional<std::string> FindField(const FormFields& fields, std::string_view name);

}  // namespace orvale
