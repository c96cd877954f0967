#pragma once

namespace orvale {

void RegisterHomeComponents();

}  // namespace orvale
