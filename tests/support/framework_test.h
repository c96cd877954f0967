#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/system/device.h"
#include "framework/core/components.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/settings/project_settings.h"
#include "tests/support/engine_test.h"

namespace orvale {

/// A fresh run for each test, with the core components known, an English device, and project settings that list the
/// framework's own managers and none of the game's. Nothing has started until the test calls `StartUp`.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterCoreComponents();
        Device::Instance().language = "en-US";
        WriteSettings();
    }

    /// Before the settings are first read. `members` are more members of the file: `"isEnabledLog": false`.
    void WriteSettings(std::string_view members = "") {
        WriteContent(ProjectSettings::ProjectSettingsPath, fmt::format(R"({{"singletonObjects": [
            "Assets/Mould/Managers/Transition.mould",
            "Assets/Mould/Managers/NetworkManager.mould",
            "Assets/Mould/Managers/AnalyticsApp.mould",
            "Assets/Mould/Managers/AnalyticsManager.mould"
        ]{}{}}})",
                                                                       members.empty() ? "" : ",", members));
    }

    /// Runs the start-up hooks, which leave the screen covered.
    void StartUp() {
        AppLifecycleManager::OnAppStart();
        AppLifecycleManager::RegisterQuitHandler();
        CustomLogger::InitializeLogger();
    }

    /// The same with the cover lifted, since it would stop the pointer.
    void StartUpUncovered() {
        StartUp();
        Transition::Instance()->SetFadeValue(0);
    }
};

}  // namespace orvale
