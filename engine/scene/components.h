#pragma once

namespace orvale {

void RegisterSceneComponents();

}  // namespace orvale
