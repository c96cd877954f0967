#pragma once

namespace orvale {

void RegisterAnimationComponents();

}  // namespace orvale
