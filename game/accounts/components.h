#pragma once

namespace orvale {

void RegisterAccountComponents();

}  // namespace orvale
