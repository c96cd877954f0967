/*
 * Holds the two ways out of a running game, back to the boot scene or out of the program, each
 * giving the sound time before the final step.
 */
#include "game/widgets/utility.h"

#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/scenes/scene_manager.h"
#include "framework/core/state/game_manager.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale::Utility {
namespace {

constexpr float MusicFadeSeconds = 0.5f;
constexpr float QuitDelaySeconds = 0.3f;

}  // namespace

// The caller's action runs first, while the scene and its assets are still there. Effects stop at
// once, and the music fades for half a second before the assets are disposed of.
Task<> RebootAsync(std::function<void()> rebootAction) {
    if (rebootAction) rebootAction();
    AudioManager::Instance()->AllStopAudio(AudioKind::Se);
    co_await AudioManager::Instance()->StopAudioCurrentBgm(MusicFadeSeconds);
    AddressableManager::Instance().DisposeAll(false);
    GameManager::Instance().ResetAllPauseTags();
    co_await SceneManager::Instance().ChangeSceneAsync(SceneInfo::Kind::BootScene);
}

Task<> QuitAsync() {
    co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "CommonButton");
    co_await Delay(QuitDelaySeconds);
    Application::Instance().Quit();
}

}  // namespace orvale::Utility
