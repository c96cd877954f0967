/*
 * Starts a run in a fixed order: settings, user id and background environment check first, then
 * the scene set-up, the splash and the change to the title. The fade value is set to 1 before the
 * set-up and is taken off only once the splash is initialised, so the splash appears when it is
 * ready to play.
 */
#include "game/frontend/boot/boot_scene_entry.h"

#include "engine/http/http_client.h"
#include "engine/system/application.h"
#include "engine/time/time.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/scenes/transition.h"
#include "framework/core/state/game_manager.h"
#include "framework/presentation/social/social_service_manager.h"
#include "game/common/developer/runtime_environment_resolver.h"
#include "game/frontend/web/web_api_client.h"
#include "game/widgets/scene_setup.h"

namespace orvale {
namespace {

constexpr int FramesPerSecond = 30;

// Reads the user id when it is called, not when it is handed over, so LoadUserID has to run before
// the check starts.
Task<bool> AskWhetherDeveloper() {
    return WebApiClient::Instance().CheckDevUserAsync(WebApiDefine::GetUrl(WebApiDefine::UrlType::CheckDevUser),
                                                      GameManager::Instance().UserID);
}

}  // namespace

Task<> BootSceneEntry::StartEntryAsync() {
    Application::Instance().targetFrameRate = FramesPerSecond;
    SocialServiceManager::Instance().Setup(false, false, false);
    Transition::Instance()->SetFadeValue(1);
    GameManager::Instance().LoadUserID();
    // The start-up's requests form one round, which the title ends once it is set up.
    HttpClient::Instance().BeginRound();
    // Comes after BeginRound so that its request belongs to the round, and is not awaited, so a
    // slow answer does not hold up the splash.
    RuntimeEnvironmentResolver::Instance()->ResolveAsync(AskWhetherDeveloper).Forget();
    co_await SceneSetup::SetupAsync();

    co_await _splashController->InitializeAsync(Time::DeltaTime());
    co_await Transition::Instance()->FadeOutAsync();
    co_await _splashController->PlayAsync();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::TitleScene);
}

}  // namespace orvale
