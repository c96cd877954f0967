#pragma once

#include "framework/core/scenes/scene_entry_base.h"
#include "framework/presentation/splash/splash_controller.h"

namespace orvale {

/// The first scene of a run and of every reboot: loads what the run needs, plays the splash and goes on to the title.
/// It never waits for the network.
class BootSceneEntry final : public SceneEntryBase {
    Task<> StartEntryAsync() override;

    Ref<SplashController> _splashController;

    ORVALE_FIELDS(BootSceneEntry, SceneEntryBase, _splashController)
};

}  // namespace orvale
