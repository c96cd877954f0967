#pragma once

#include <string_view>

namespace orvale::protocol {

/// Whether the JSON text has arrays and objects nested more than `depth` deep, found in one pass that builds nothing.
/// Malformed text is not too deep: that is for the parser to refuse. Reading the depth this way keeps a refusing
/// parser callback out, whose cost grows with the square of a list's length.
bool IsNestedDeeperThan(std::string_view json, int depth);

}  // namespace orvale::protocol
