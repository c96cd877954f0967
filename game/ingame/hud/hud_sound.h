#pragma once

#include <utility>

#include "framework/media/audio/audio_manager.h"

/// The HUD's sounds last as long as what they accompany, so whoever starts one keeps it in order to stop it.
namespace orvale::HudSound {

inline Task<Ref<AudioData>> PlayAsync(const char* key) {
    return AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, key);
}

/// Also forgets it.
inline void Stop(Ref<AudioData>& sound) {
    if (!sound) return;
    if (const auto audio = AudioManager::Instance()) audio->StopAudio(sound);
    sound = nullptr;
}

}  // namespace orvale::HudSound
