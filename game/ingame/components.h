#pragma once

namespace orvale {

void RegisterInGameComponents();

}  // namespace orvale
