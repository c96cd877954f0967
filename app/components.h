#pragma once

namespace orvale {

/// Makes every component of the framework and the game known to data files.
void RegisterComponents();

}  // namespace orvale
