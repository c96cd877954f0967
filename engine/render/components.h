#pragma once

namespace orvale {

void RegisterRenderComponents();

}  // namespace orvale
