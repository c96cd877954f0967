#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct x509_st;

namespace orvale::protocol {

/// Digests are SHA-256, written as 64 lowercase hexadecimal digits.
bool IsDigest(std::string_view text);
std::string DigestOf(std::string_view bytes);
/// Nothing when the file cannot be read.
std::optional<std::string> DigestOfFile(const std::filesystem::path& file);

/// A certificate's DER encoding, whose digest is its fingerprint.
std::string EncodingOf(const x509_st& certificate);

/// Compares in a time that tells nothing about where the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

/// Unguessable bytes as hexadecimal digits, two to a byte.
std::string RandomHex(std::size_t bytes);

}  // namespace orvale::protocol
