#pragma once

#include <string_view>

#include "app/options.h"
#include "engine/runtime/runtime.h"

namespace orvale {

/// Readies a new run as the options say: the data folder and its log file, the content, the component types and the
/// server.
void Wire(const Options& options);

/// Loads the first scene between the start-up hooks.
Task<> StartGame(Runtime& runtime, std::string_view firstScene);

}  // namespace orvale
