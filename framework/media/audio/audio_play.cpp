#include "framework/media/audio/audio_play.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"

namespace orvale {

AudioPlay::AudioPlay(const Ref<AudioData>& sound, Ref<AudioSource> source)
    : sound(std::static_pointer_cast<AudioData>(sound->shared_from_this())), source(std::move(source)) {}

Task<> AudioPlay::Fade(float from, float to, float duration) {
    if (!source) co_return;
    const CancellationToken token = sound->Token();
    for (float elapsed = 0; elapsed < duration && source && !token.IsCancelled();) {
        source->volume = Lerp(from, to, elapsed / duration);
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    if (source) source->volume = to;
}

bool AudioPlay::Pause() {
    if (!source->IsPlaying()) return false;
    source->Pause();
    sound->SetPause(true);
    return true;
}

bool AudioPlay::Resume() {
    if (!source->IsPaused()) return false;
    source->UnPause();
    sound->SetPause(false);
    return true;
}

}  // namespace orvale
