#pragma once

namespace orvale {

void RegisterP2PComponents();

}  // namespace orvale
