#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers on UTF-8 texts.
namespace orvale::StringEx {

/// Single forward slashes only. Every asset address passes through here.
std::string NormalizePath(std::string_view self);
std::vector<std::string> NormalizePath(const std::vector<std::string>& list);

}  // namespace orvale::StringEx
