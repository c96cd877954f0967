#pragma once

#include <string>
#include <string_view>

/// Where the web API is. Its host is the game's server.
namespace orvale::WebApiDefine {

enum class UrlType { AppVersion, UserRegister, CheckDevUser };

inline constexpr std::string_view FolderName = "qdw3";

/// Empty for a value that is no `UrlType`.
std::string GetUrl(UrlType type);

}  // namespace orvale::WebApiDefine
