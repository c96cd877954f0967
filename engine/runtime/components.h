#pragma once

namespace orvale {

/// Makes the engine's own components known to data files.
void RegisterEngineComponents();

}  // namespace orvale
