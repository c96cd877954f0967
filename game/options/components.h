#pragma once

namespace orvale {

void RegisterOptionComponents();

}  // namespace orvale
