/*
 * Describes sound effects for controls and starts them through the audio manager, dropping the
 * result of the asynchronous call.
 */
#include "framework/presentation/controls/control_sound.h"

#include "framework/media/audio/audio_manager.h"

namespace orvale {

PlayAudioData ControlSound(AudioLoadType loadType, std::string accessKey) {
    return {.kind = AudioKind::Se, .loadType = loadType, .accessKey = std::move(accessKey)};
}

void StartControlSound(const PlayAudioData& sound) {
    if (!sound.accessKey.empty()) AudioManager::Instance()->PlayAsync(sound, 0).Forget();
}

}  // namespace orvale
