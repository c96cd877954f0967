#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"

namespace orvale {

/// Passes the engine's pause and focus changes to `AppLifecycleManager`, in every scene.
class AppLifecycleHandler : public Component {
    void OnCreate() override { Owner()->KeepAcrossScenes(); }

    void OnPause(bool isInBackground) override {
        isInBackground ? AppLifecycleManager::OnAppPaused() : AppLifecycleManager::OnAppResumed();
    }

    void OnFocus(bool hasFocus) override {
        hasFocus ? AppLifecycleManager::OnAppFocused() : AppLifecycleManager::OnAppUnfocused();
    }

    ORVALE_FIELDS(AppLifecycleHandler, Component)
};

}  // namespace orvale
