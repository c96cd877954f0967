#pragma once

#include <functional>
#include <string_view>

namespace orvale::server {

/// Takes a line about a fault that the operator should mend. It is called from the server's threads, and is never
/// given a secret or anything else that a client wrote.
using Log = std::function<void(std::string_view line)>;

void LogToStandardError(std::string_view line);

}  // namespace orvale::server
