#pragma once

namespace orvale {

void RegisterVideoComponents();

}  // namespace orvale
