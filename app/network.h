#pragma once

#include "app/options.h"

namespace orvale {

/// Points the web requests, the downloads and the online client at the server that the options name, or else at one
/// that runs in this process until the run ends. Nothing is sent yet. The content must be mounted first.
void WireNetwork(const Options& options);

}  // namespace orvale
