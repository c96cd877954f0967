#pragma once

namespace orvale {

void RegisterWidgetComponents();

}  // namespace orvale
