/*
 * Shares a fixed set of audio sources among plays. `Take` lends a source, `List` makes the play
 * visible to searches, and `MarkStarted` begins the watch that gives the source back when the
 * sound ends; music has no such watch and is given back on stopping. `Release` is the one place
 * where a play loses its source, and a null `source` tells every other holder of the play that it
 * is over.
 */
#include "framework/media/audio/audio_channel.h"

#include "engine/base/log.h"
#include "engine/system/guid.h"
#include "engine/tasks/wait.h"

namespace orvale {
namespace {

using Stage = AudioPlay::Stage;

AudioMixerGroup FindGroup(const AudioMixerInfo& info) {
    if (!info.audioMixer) return {};
    const auto groups = info.audioMixer->FindMatchingGroups(info.groupName);
    if (!groups.empty()) return groups.front();
    Log::Warning("The mixer has no group named " + info.groupName);
    return {};
}

bool IsMusic(const AudioPlay& play) {
    return play.sound->AudioKind() == AudioKind::Bgm;
}

}  // namespace

AudioChannel::AudioChannel(const Ref<SceneObject>& holder, int poolSize, const AudioMixerInfo& mixerInfo)
    : _pool(std::max(poolSize, 0)) {
    const AudioMixerGroup group = FindGroup(mixerInfo);
    for (int count = 0; count < poolSize; ++count) {
        _pool.Enqueue(holder->AddComponent<AudioSource>([&](AudioSource& source) { source.outputGroup = group; }));
    }
}

std::vector<AudioPlayPtr> AudioChannel::FindAll(const Filter& filter) const {
    std::vector<AudioPlayPtr> found;
    for (const AudioPlayPtr& play : _plays) {
        // The result is a separate list, so a caller may release plays while going through it.
        if (play->source && filter(*play)) found.push_back(play);
    }
    return found;
}

AudioPlayPtr AudioChannel::Find(const Filter& filter) const {
    const auto found = FindAll(filter);
    return found.empty() ? nullptr : found.front();
}

AudioPlayPtr AudioChannel::Take(const Ref<AudioData>& sound) {
    // Sources lent to plays that are not listed yet cannot be taken back, so this can give null
    // even when the channel has sources.
    if (_pool.Count() == 0 && _plays.empty()) return nullptr;
    const auto position = [](const AudioPlayPtr& play) { return play->source->Time(); };
    const Ref<AudioSource> source =
        _pool.Count() > 0 ? _pool.Dequeue() : Release(std::ranges::min(_plays, {}, position));
    source->clip = sound->clip;
    source->loop = sound->isLoop;
    source->volume = 0;
    return std::make_shared<AudioPlay>(sound, source);
}

void AudioChannel::List(const AudioPlayPtr& play) {
    play->sound->SetTag(Guid::New().ToString());
    _plays.push_back(play);
}

void AudioChannel::MarkStarted(const AudioPlayPtr& play) {
    play->stage = Stage::Started;
    play->sound->SetPlaying(true);
    play->sound->SetPause(false);
    play->sound->PlayCountAsync().Forget();
    // The source has to be playing by now, or the watch would find it idle and return it to the
    // pool at once.
    if (!IsMusic(*play)) ReturnToPoolAfterPlay(play).Forget();
}

void AudioChannel::AdjustVolume(const std::function<float(const AudioData&)>& groupVolume) {
    OrderedMap<std::string, std::vector<AudioPlayPtr>> byKey;
    for (const AudioPlayPtr& play : _plays) byKey[play->sound->accessKey].push_back(play);

    for (const auto& [key, plays] : byKey) {
        const AudioData& sound = *plays.front()->sound;
        if (!sound.volume.isAdjust) continue;
        const float cap = sound.volume.totalMax * groupVolume(sound);
        float sum = 0;
        for (const AudioPlayPtr& play : plays) sum += play->source->volume;
        // Volumes are only ever lowered, and a silent group never leads to a division by zero.
        // Three plays at 0.5 under a cap of 0.9 are scaled by 0.9 / 1.5 = 0.6, to 0.3 each.
        if (sum <= cap) continue;
        for (const AudioPlayPtr& play : plays) play->source->volume *= cap / sum;
    }
}

void AudioChannel::StopOneAudio(const AudioPlayPtr& play) {
    if (!play->source) return;
    // No watch is running for these, so the source goes back here. For other plays, stopping lets
    // the watch in `ReturnToPoolAfterPlay` do it.
    if (IsMusic(*play) || play->stage == Stage::Prepared) return _pool.Enqueue(Release(play));
    play->source->Stop();
    // Set before the flags are refreshed, so that this play no longer counts as started.
    play->stage = Stage::Stopped;
    RefreshFlags(*play->sound);
}

Task<> AudioChannel::FadeOut(AudioPlayPtr play, float duration) {
    if (play->source) co_await play->Fade(play->source->volume, 0, duration);
    // The play may have lost its source during the fade; `StopOneAudio` checks for that.
    StopOneAudio(play);
}

Task<> AudioChannel::ReturnToPoolAfterPlay(AudioPlayPtr play) {
    // A reference to the field, not a copy: once `Release` clears it, the wait ends and the source
    // is not pooled twice.
    const Ref<AudioSource>& source = play->source;
    co_await WaitWhile([&] { return source && (source->IsPlaying() || source->IsPaused() || play->sound->IsPause()); });
    if (source) _pool.Enqueue(Release(play));
}

Ref<AudioSource> AudioChannel::Release(AudioPlayPtr play) {
    // The play must still have its source. The field is cleared first, so that whatever looks at
    // the play from here on sees it as finished.
    const Ref<AudioSource> source = std::exchange(play->source, nullptr);
    source->Stop();
    source->clip = nullptr;
    source->loop = false;
    source->volume = 0;

    std::erase(_plays, play);
    // Follows the removal from the list, so the flags reflect the remaining plays. The reset below
    // relies on them: it waits for the last started play, and a play that never started does not
    // cause it.
    RefreshFlags(*play->sound);
    if (play->stage != Stage::Prepared && !play->sound->IsPlaying()) play->sound->Reset();
    return source;
}

/// A sound counts as playing for as long as any of its plays does, or the others could no longer be stopped.
void AudioChannel::RefreshFlags(AudioData& sound) const {
    // Compares addresses, so another `AudioData` with the same key is not counted.
    const auto started =
        FindAll([&](const AudioPlay& play) { return play.sound.get() == &sound && play.stage == Stage::Started; });
    sound.SetPlaying(!started.empty());
    sound.SetPause(std::ranges::any_of(started, [](const AudioPlayPtr& play) { return play->source->IsPaused(); }));
}

}  // namespace orvale
