#pragma once

namespace orvale {

void RegisterCoopComponents();

}  // namespace orvale
