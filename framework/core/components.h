#pragma once

namespace orvale {

/// Makes the components of framework/core known to data files.
void RegisterCoreComponents();

}  // namespace orvale
