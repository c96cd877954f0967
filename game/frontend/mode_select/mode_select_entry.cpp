/*
 * Builds the scene behind a full fade and the lock object, and takes both away at the end. The
 * order matters: the shared setup comes first, the old music gives way to the new, and the
 * controller starts before the screen is uncovered.
 */
#include "game/frontend/mode_select/mode_select_entry.h"

#include "engine/online/service.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/scenes/transition.h"
#include "framework/media/audio/audio_manager.h"
#include "game/widgets/scene_setup.h"

namespace orvale {

Task<> ModeSelectEntry::StartEntryAsync() {
    SetActiveSafe(_sceneLockObject, true);
    Transition::Instance()->SetFadeValue(1);
    co_await SceneSetup::SetupAsync();

    const auto audio = AudioManager::Instance();
    // The stop is not awaited itself; the loop below waits until no current music is reported, so
    // that the new track does not start over the old one.
    audio->StopAudioCurrentBgm(0.5f).Forget();
    co_await WaitWhile([audio] { return static_cast<bool>(audio->GetCurrentBgm()); }, DestroyToken());
    co_await audio->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, "HomeMusic", 0.5f);

    // Comes before InitializeAsync, which begins the sign-in, so that the sign-in already runs at
    // this log level.
    ConfigureEOSLogLevel();
    co_await _modeSelectController->InitializeAsync(Time::DeltaTime());
    co_await Transition::Instance()->FadeOutAsync();
    SetActiveSafe(_sceneLockObject, false);
}

void ModeSelectEntry::ConfigureEOSLogLevel() {
    online::Client* client = online::LocalClient();
    // Without a client the level is left alone, and the scene opens all the same.
    if (!client) return;
    client->SetVerbosity(online::Verbosity::Warning);
    CustomLogger::Info("CadwenFrameworkInfo", "LoginEntry", "EOS log level configured");
}

}  // namespace orvale
