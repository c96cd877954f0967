/*
 * Picks listed plays by sound, kind or sub-category and stops, pauses or queries them. The small
 * filters at the top go to `PlaysOf`, which runs them over every channel, while a stop goes
 * through the channel that holds the play. The queries read flags from the sound record, which all
 * its plays share, so the first play can answer for the rest. Plays still fading in through
 * `PlayAudio` are not listed yet and so are out of reach here.
 */
#include "framework/media/audio/audio_channel.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {
namespace {

bool IsStarted(const AudioPlay& play) {
    return play.stage == AudioPlay::Stage::Started;
}

/// The plays of one sound are told by its tag.
auto SameSound(const Ref<AudioData>& sound) {
    return [sound](const AudioData& other) {
        return sound && other.AudioKind() == sound->AudioKind() && other.Tag() == sound->Tag();
    };
}

auto InGroup(AudioKind kind, std::string_view subCategory) {
    return [=](const AudioData& sound) {
        // An empty name matches nothing, so it cannot stand for every sound without a
        // sub-category. The view does not own its text, so the filter must be used while the text
        // lives.
        return sound.AudioKind() == kind && !subCategory.empty() && sound.subCategory == subCategory;
    };
}

auto OfKind(AudioKind kind) {
    return [kind](const AudioData& sound) { return sound.AudioKind() == kind; };
}

/// The sounds other than one, that have with it in common what is asked.
struct Others {
    // Only a reference, so the filter must not outlive the call it is made in.
    const Ref<AudioData>& except;
    bool sharesKind = false;
    bool sharesSubCategory = false;

    bool operator()(const AudioData& sound) const {
        // A null `except` matches nothing, rather than everything. Two empty sub-categories count
        // as shared here, unlike in `InGroup`.
        return except && sound.Tag() != except->Tag() && (!sharesKind || sound.AudioKind() == except->AudioKind()) &&
               (!sharesSubCategory || sound.subCategory == except->subCategory);
    }
};

void PauseAll(const std::vector<AudioPlayPtr>& plays) {
    std::ranges::for_each(plays, &AudioPlay::Pause);
}

void ResumeAll(const std::vector<AudioPlayPtr>& plays) {
    std::ranges::for_each(plays, &AudioPlay::Resume);
}

}  // namespace

void AudioManager::StopAudio(const Sound& audioData) {
    // A null sound gives an empty list, so `audioData` is not read below.
    const auto plays = PlaysOf([&](const AudioData& sound) { return &sound == audioData.Get(); });
    // The stage outranks age: with a prepared play older than a started one, the started one ends.
    // Within a stage the oldest goes first.
    for (const auto stage : {AudioPlay::Stage::Started, AudioPlay::Stage::FadingIn, AudioPlay::Stage::Prepared}) {
        const auto play = std::ranges::find(plays, stage, &AudioPlay::stage);
        if (play != plays.end()) return ChannelOf(audioData->AudioKind())->StopOneAudio(*play);
    }
}

void AudioManager::AllStopAudio(AudioKind audioType) {
    AudioChannel* channel = ChannelOf(audioType);
    if (!channel) return;
    // Prepared plays and those fading in keep their sources. The loop walks a copy, so the channel
    // may change its own list.
    for (const AudioPlayPtr& play : channel->FindAll(IsStarted)) channel->StopOneAudio(play);
}

Task<> AudioManager::StopAudioBgm(Sound audioData, float fadeDuration) {
    AudioChannel* music = ChannelOf(AudioKind::Bgm);
    if (!music) return {};
    // Music that is only prepared is not found, and the task is then empty.
    const AudioPlayPtr play =
        music->Find([&](const AudioPlay& play) { return play.sound.get() == audioData.Get() && IsStarted(play); });
    return play ? music->FadeOut(play, fadeDuration) : Task<>();
}

Task<> AudioManager::StopAudioCurrentBgm(float fadeDuration) {
    return _audioSettings ? StopAudioBgm(GetCurrentBgm(), fadeDuration) : Task<>();
}

Task<> AudioManager::AllStopAudioBgm(float fadeDuration) {
    AudioChannel* music = ChannelOf(AudioKind::Bgm);
    if (!music) co_return;
    for (const AudioPlayPtr& play : music->FindAll(IsStarted)) {
        // Destruction during a fade also clears the channel behind `music`, so the settings are
        // tested before each one. Three pieces at 0.5 s take about 1.5 s.
        if (_audioSettings) co_await music->FadeOut(play, fadeDuration);
    }
}

Task<> AudioManager::StopAsync(Sound audioData, float bgmFadeDuration) {
    co_await WaitForSetup();
    if (audioData && audioData->AudioKind() == AudioKind::Bgm)
        co_return co_await StopAudioBgm(audioData, bgmFadeDuration);
    StopAudio(audioData);
}

Task<> AudioManager::AllStopAsync(AudioKind audioType, float bgmFadeDuration) {
    co_await WaitForSetup();
    if (audioType == AudioKind::Bgm) co_return co_await AllStopAudioBgm(bgmFadeDuration);
    AllStopAudio(audioType);
}

Ref<AudioData> AudioManager::GetCurrentBgm() const {
    const AudioChannel* music = CheckSetup() ? ChannelOf(AudioKind::Bgm) : nullptr;
    // The oldest started piece; one that is still fading in does not count yet.
    const AudioPlayPtr play = music ? music->Find(IsStarted) : nullptr;
    return play ? play->sound : nullptr;
}

bool AudioManager::IsPlaying(const Sound& audioData) const {
    const auto plays = PlaysOf(SameSound(audioData));
    // False with a warning before set-up; `IsPause` and `IsStopped` answer without one.
    return CheckSetup() && !plays.empty() && plays.front()->sound->IsPlaying();
}

bool AudioManager::IsPause(const Sound& audioData) const {
    const auto plays = PlaysOf(SameSound(audioData));
    return !plays.empty() && plays.front()->sound->IsPause();
}

bool AudioManager::IsStopped(const Sound& audioData) const {
    const auto plays = PlaysOf(SameSound(audioData));
    return plays.empty() || plays.front()->sound->IsStopped();
}

int AudioManager::GetRemainingAudioSourceCount(AudioKind audioType) const {
    return CheckSetup() && ChannelOf(audioType) ? ChannelOf(audioType)->IdleCount() : 0;
}

void AudioManager::Pause(const Sound& audioData) {
    for (const AudioPlayPtr& play : PlaysOf(SameSound(audioData))) {
        // The first play whose `Pause` gives true ends the search, so one call pauses at most one.
        if (play->Pause()) return;
    }
}

void AudioManager::Resume(const Sound& audioData) {
    for (const AudioPlayPtr& play : PlaysOf(SameSound(audioData))) {
        if (play->Resume()) return;
    }
}

void AudioManager::PauseByAudioKind(AudioKind audioType) {
    PauseAll(PlaysOf(OfKind(audioType)));
}

void AudioManager::ResumeByAudioKind(AudioKind audioType) {
    ResumeAll(PlaysOf(OfKind(audioType)));
}

void AudioManager::PauseBySubCategory(AudioKind audioType, std::string_view subCategory) {
    PauseAll(PlaysOf(InGroup(audioType, subCategory)));
}

void AudioManager::ResumeBySubCategory(AudioKind audioType, std::string_view subCategory) {
    ResumeAll(PlaysOf(InGroup(audioType, subCategory)));
}

void AudioManager::ResumeAllPaused() {
    ResumeAll(PlaysOf([](const AudioData&) { return true; }));
}

void AudioManager::PauseAllExcept(const Sound& audioData) {
    PauseAll(PlaysOf(Others{audioData}));
}

void AudioManager::PauseAllExceptByAudioKind(const Sound& audioData) {
    PauseAll(PlaysOf(Others{.except = audioData, .sharesKind = true}));
}

void AudioManager::PauseAllExceptBySubCategory(const Sound& audioData) {
    PauseAll(PlaysOf(Others{.except = audioData, .sharesSubCategory = true}));
}

void AudioManager::PauseAllExceptByAudioKindAndSubCategory(const Sound& audioData) {
    // For an `Se` sound in "UI" this pauses the other `Se` sounds in "UI", but neither music in
    // "UI" nor `Se` sounds elsewhere.
    PauseAll(PlaysOf(Others{.except = audioData, .sharesKind = true, .sharesSubCategory = true}));
}

}  // namespace orvale
