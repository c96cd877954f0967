#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Values as saves, log lines and messages spell them: the same on every device, whatever its language.
namespace orvale {

/// "True" or "False".
std::string ToText(std::same_as<bool> auto value) {
    return value ? "True" : "False";
}

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string ToText(T value) {
    return std::to_string(value);
}

/// With up to 7 significant digits, and up to 15.
std::string ToText(float value);
std::string ToText(double value);

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

/// The types that `ParseText` reads.
template <class T>
concept Parsable = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, int64_t> ||
                   std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

/// The reverse of `ToText`. It also takes white space around the value, a plus sign, a truth value in any case, and
/// commas between the thousands of a real number. A number beyond the range of `T` gives nothing.
template <Parsable T>
std::optional<T> ParseText(std::string_view text);

}  // namespace orvale
