#pragma once

namespace orvale {

void RegisterEffectComponents();

}  // namespace orvale
