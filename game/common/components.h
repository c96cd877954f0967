#pragma once

namespace orvale {

void RegisterCommonComponents();

}  // namespace orvale
