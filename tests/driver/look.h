#pragma once

#include <nlohmann/json_fwd.hpp>

namespace orvale {

/// Adds to the reply what a player could tell from the screen. It changes nothing.
void Look(nlohmann::ordered_json& reply);

}  // namespace orvale
