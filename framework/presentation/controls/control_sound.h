#pragma once

#include <string>

#include "framework/media/audio/play_audio_data.h"

namespace orvale {

PlayAudioData ControlSound(AudioLoadType loadType, std::string accessKey);

/// Does not wait for the sound. One without an access key is silence.
void StartControlSound(const PlayAudioData& sound);

}  // namespace orvale
