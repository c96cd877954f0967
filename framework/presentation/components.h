#pragma once

namespace orvale {

void RegisterPresentationComponents();

}  // namespace orvale
