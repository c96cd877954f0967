#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/type_name.h"
#include "framework/core/text/value_text.h"

/// Helpers on UTF-8 texts.
namespace orvale::StringEx {

/// A number written in the device's culture, respelled as `ParseText` reads it.
std::string ToPlainNumber(std::string_view self);

/// Reads numbers in the device's culture; what was stored or sent is read with `ParseText` instead.
template <class T>
std::optional<T> SafeStringCast(std::string_view self) {
    if constexpr (!Parsable<T>) {
        return std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ParseText<T>(ToPlainNumber(self));
    } else {
        return T(self);
    }
}

/// These give 0 or false for a text that does not parse.
inline int ToInt(std::string_view self) {
    return SafeStringCast<int>(self).value_or(0);
}
inline int64_t ToLong(std::string_view self) {
    return SafeStringCast<int64_t>(self).value_or(0);
}
inline float ToFloat(std::string_view self) {
    return SafeStringCast<float>(self).value_or(0);
}
inline double ToDouble(std::string_view self) {
    return SafeStringCast<double>(self).value_or(0);
}
inline bool ToBool(std::string_view self) {
    return ParseText<bool>(self).value_or(false);
}

/// The member with that name or number; throws when there is none.
template <NamedEnum T>
T ToEnum(std::string_view self) {
    const auto number = ParseText<int64_t>(self);
    for (const auto& member : Enumerators<T>()) {
        if (member.name == self || number == static_cast<int64_t>(member.value)) return member.value;
    }
    throw std::invalid_argument("Invalid Enum value for type " + TypeName<T>() + ": " + std::string(self));
}

/// From whole Unix seconds; throws for anything else, and for a year outside 1 to 9999.
std::chrono::sys_seconds ToDateTime(std::string_view self);

/// Replaces every occurrence of `from`.
std::string Replace(std::string_view self, std::string_view from, std::string_view to);

/// One replacement after the other, so a later key also matches what an earlier value brought in.
std::string ReplaceFormat(std::string_view self, const std::vector<std::pair<std::string, std::string>>& param);

/// Empty pieces stay, so there is always at least one.
std::vector<std::string> Split(std::string_view self, std::string_view separator);
std::string Combine(const std::vector<std::string>& list, std::string_view separator = "\n");

/// Single forward slashes only. Every asset address passes through here.
std::string NormalizePath(std::string_view self);
std::vector<std::string> NormalizePath(const std::vector<std::string>& list);
std::string JoinPath(std::string_view self, std::string_view join);

/// A break is CR LF, LF CR, either of them alone, or the marker "[NR]".
std::string ReplaceNewLine(std::string_view self, std::string_view ch = "\n");
std::string OmitNewLine(std::string_view self);
int LineCount(std::string_view self);

/// "hello_world", "hello world" and "HELLO-WORLD" all give "HelloWorld".
std::string ToPascalCase(std::string_view self);

/// An empty text builder from a shared pool of up to ten, which keep their storage between uses, or a new one.
/// `Flash` gives the builder's text and returns the builder to the pool. Any thread may call either.
std::string UseBuilder();
std::string Flash(std::string& builder);

}  // namespace orvale::StringEx
