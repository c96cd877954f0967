#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/text/string_ex.h"
#include "framework/core/text/value_text.h"

/// Values and lists of values as Base64, which is how the save keeps a list of ids under one key. Nothing here throws:
/// what cannot be decoded is empty, and a piece that cannot be read is 0 in its place.
namespace orvale::Base64Helper {

namespace detail {

std::string Decode(std::string_view self);
std::string Encrypt(std::string_view self, std::string_view key);

std::string Join(const std::ranges::range auto& values, char separator) {
    std::vector<std::string> pieces;
    for (const auto& value : values) pieces.push_back(ToText(value));
    return StringEx::Combine(pieces, {&separator, 1});
}

template <Parsable T>
std::vector<T> Split(std::string_view text, char separator) {
    std::vector<T> values;
    if (text.empty()) return values;
    for (const auto& piece : StringEx::Split(text, {&separator, 1}))
        values.push_back(ParseText<T>(piece).value_or(T{}));
    return values;
}

}  // namespace detail

std::string EncodeBase64(std::string_view self);

template <class T>
    requires std::is_arithmetic_v<T>
std::string EncodeBase64(T self) {
    return EncodeBase64(ToText(self));
}

template <Parsable T = std::string>
T DecodeBase64(std::string_view self) {
    return ParseText<T>(detail::Decode(self)).value_or(T{});
}

/// Takes an array or any other range as well.
std::string EncodeBase64ByList(const std::ranges::range auto& self, char separator = ',') {
    return EncodeBase64(detail::Join(self, separator));
}

template <Parsable T>
std::vector<T> DecodeBase64ToList(std::string_view self, char separator = ',') {
    return detail::Split<T>(detail::Decode(self), separator);
}

/// The same as the list forms, since an array is one more range here.
std::string EncodeBase64ByArray(const std::ranges::range auto& self, char separator = ',') {
    return EncodeBase64ByList(self, separator);
}

template <Parsable T>
std::vector<T> DecodeBase64ToArray(std::string_view self, char separator = ',') {
    return DecodeBase64ToList<T>(self, separator);
}

/// The same through `EncryptionHelper`. An empty key gives an empty result.
std::string EncodeEncryptedBase64(const auto& self, std::string_view key, char separator = ',') {
    if constexpr (requires { ToText(self); }) {
        return detail::Encrypt(ToText(self), key);
    } else {
        return detail::Encrypt(detail::Join(self, separator), key);
    }
}

std::string DecodeEncryptedBase64(std::string_view self, std::string_view key);

template <Parsable T>
T DecryptEncryptedBase64(std::string_view self, std::string_view key) {
    return ParseText<T>(DecodeEncryptedBase64(self, key)).value_or(T{});
}

template <Parsable T>
std::vector<T> DecryptEncryptedBase64ToList(std::string_view self, std::string_view key, char separator = ',') {
    return detail::Split<T>(DecodeEncryptedBase64(self, key), separator);
}

template <Parsable T>
std::vector<T> DecryptEncryptedBase64ToArray(std::string_view self, std::string_view key, char separator = ',') {
    return DecryptEncryptedBase64ToList<T>(self, key, separator);
}

}  // namespace orvale::Base64Helper
