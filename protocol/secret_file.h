#pragma once

#include <filesystem>
#include <string_view>

namespace orvale::protocol {

/// Replaces the file, whole or not at all, with one that only its owner can read. False when that fails.
[[nodiscard]] bool WriteSecretFile(const std::filesystem::path& file, std::string_view secret);

}  // namespace orvale::protocol
