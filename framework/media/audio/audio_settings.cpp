#include "framework/media/audio/audio_settings.h"

#include <stdexcept>

namespace orvale {

SO_AudioSettings::OfKind SO_AudioSettings::Of(AudioKind kind) const {
    switch (kind) {
        case AudioKind::Bgm: return {bgmSubCategorys, bgmList, bgmAudioSourcePoolSize, bgmAudioMixerInfo};
        case AudioKind::Se: return {seSubCategorys, seList, seAudioSourcePoolSize, seAudioMixerInfo};
        case AudioKind::Jingle:
            return {jingleSubCategorys, jingleList, jingleAudioSourcePoolSize, jingleAudioMixerInfo};
        case AudioKind::Voice: return {voiceSubCategorys, voiceList, voiceAudioSourcePoolSize, voiceAudioMixerInfo};
    }
    throw std::invalid_argument(EnumName(kind) + " is no kind of sound.");
}

}  // namespace orvale
