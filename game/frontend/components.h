#pragma once

namespace orvale {

void RegisterFrontendComponents();

}  // namespace orvale
