/*
 * Writes each line to standard error behind the server's name.
 */
#include "server/base/log.h"

#include <cstdio>

#include <fmt/format.h>

namespace orvale::server {

void LogToStandardError(std::string_view line) {
    std::fputs(fmt::format("orvale-server: {}\n", line).c_str(), stderr);
}

}  // namespace orvale::server
