#pragma once

#include <string>

namespace orvale {

/// The project's version, which CMakeLists.txt sets.
std::string Version();

}  // namespace orvale
