#pragma once

namespace orvale {

/// Makes the components of framework/media known to data files.
void RegisterMediaComponents();

}  // namespace orvale
