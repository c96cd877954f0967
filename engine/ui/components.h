#pragma once

namespace orvale {

void RegisterUiComponents();

}  // namespace orvale
