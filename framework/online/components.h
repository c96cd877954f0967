#pragma once

namespace orvale {

void RegisterOnlineComponents();

}  // namespace orvale
