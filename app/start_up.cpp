/*
 * Brings a run from parsed options to its first scene in two steps. Wire sets up the process-wide
 * services, and StartGame then gives back the task that loads the scene, with one hook to run
 * before it and one after. Wire must be finished first, since loading relies on the content and
 * component types it provides.
 */
#include "app/start_up.h"

#include "app/components.h"
#include "app/network.h"
#include "app/version.h"
#include "engine/assets/catalogue.h"
#include "engine/base/log.h"
#include "engine/scene/scene_loading.h"
#include "engine/system/allocator.h"
#include "engine/system/application.h"
#include "framework/core/lifecycle/app_lifecycle_manager.h"
#include "framework/core/log/custom_logger.h"
#include "game/accounts/providers/login_installers.h"
#include "game/coop/lobby/multi_p2p_manager_tracking.h"
#include "game/debug/debug_options.h"
#include "game/frontend/web/android_server_trust.h"

namespace orvale {
namespace {

void BeforeFirstScene() {
    InstallLoginProviders();
    AndroidServerTrust::Instance().Setup();
    AppLifecycleManager::OnAppStart();
    // The tracking may be absent, in which case there is nothing to set up.
    if (const auto tracking = MultiP2PManagerTracking::Instance()) tracking->Setup();
}

void AfterFirstScene() {
    AppLifecycleManager::RegisterQuitHandler();
    CustomLogger::InitializeLogger();
    DebugOptions::OnStartup();
}

}  // namespace

void Wire(const Options& options) {
    Allocator::ReturnLargeBlocks();
    Application& application = Application::Instance();
    application.version = Version();
    application.dataFolder = options.dataFolder;
    // The folder is made before the log file is opened in it; one that already exists is no error.
    std::filesystem::create_directories(options.dataFolder);
    Log::CopyTo(options.dataFolder / "orvale.log");

    Catalogue::Instance().Mount(Application::ShareFolder() / "content");
    // Mounted second, so that it lies over the shipped content.
    if (!options.contentFolder.empty()) Catalogue::Instance().Mount(options.contentFolder);
    RegisterComponents();
    WireNetwork(options);
}

Task<> StartGame(Runtime& runtime, std::string_view firstScene) {
    return runtime.Start(SceneAddress(firstScene), {BeforeFirstScene, AfterFirstScene});
}

}  // namespace orvale
