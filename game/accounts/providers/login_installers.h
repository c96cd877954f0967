#pragma once

namespace orvale {

/// Registers the game's providers, "DeviceId" and "Google". Before the first scene.
void InstallLoginProviders();

}  // namespace orvale
