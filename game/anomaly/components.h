#pragma once

namespace orvale {

void RegisterAnomalyComponents();

}  // namespace orvale
