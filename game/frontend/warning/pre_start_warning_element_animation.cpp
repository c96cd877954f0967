/*
 * Plays an animator state together with timed sounds and an optional subtitle track.
 * InitializeAsync must come first: it finds the animator and sorts the sounds by time, which
 * PlaySound relies on. PlayAsync then starts all three and waits for the animation's end, while
 * Skip breaks them off.
 */
#include "game/frontend/warning/pre_start_warning_element_animation.h"

#include "engine/animation/animator.h"
#include "engine/base/stable_sort.h"
#include "engine/tasks/wait.h"
#include "framework/media/audio/audio_manager.h"
#include "game/frontend/warning/pre_start_warning_clock.h"

namespace orvale {

Task<> PreStartWarningElementAnimation::InitializeAsync(float deltaTime) {
    if (!_targetObject) _targetObject = Owner();
    _animator = _targetObject->GetComponent<Animator>();
    StableSortBy(_soundDataList, &PreStartWarningSound::millisecond);
    if (_autoTranslationController) co_await _autoTranslationController->InitializeAsync(deltaTime);
    _isComplete = false;
}

Task<> PreStartWarningElementAnimation::PlayAsync() {
    // With nothing to play the element completes at once, or a caller polling IsComplete would
    // wait on.
    if (IsPassedOver() || !_animator) {
        _isComplete = true;
        co_return;
    }
    _playCtsHelper.Reset();
    const CancellationToken token = _playCtsHelper.Token();

    // A cancelled play raises its end a frame late, by when this element may be playing again.
    const auto onEnd = [this, token](const auto&, const auto&) { _isComplete |= !token.IsCancelled(); };
    _animationObject = _animationManager.AddAnimationObject(_targetObject, _stateName, _animator, false, {}, onEnd);
    if (_autoTranslationController) _autoTranslationController->PlayAsync().Forget();
    PlaySound(token).Forget();

    // Only a natural end stops the sounds here. After a cancellation a newer play may already be
    // filling _seList.
    if (!co_await WasCancelled(WaitUntil([this] { return _isComplete; }, token))) StopSounds();
}

Task<> PreStartWarningElementAnimation::PlaySound(CancellationToken token) {
    // Each time counts from this one reading and not from the sound before, so delays do not add
    // up. With a start of 5000, sounds at 200 and 900 are due at 5200 and 5900.
    const int start = _soundDataList.empty() ? 0 : PreStartWarningClock::Now();
    for (const PreStartWarningSound& sound : _soundDataList) {
        co_await PreStartWarningClock::WaitFor(start + sound.millisecond, token);
        if (sound.accessKey.empty()) continue;
        const auto audio = AudioManager::Instance();
        const auto playing = co_await audio->PlayAsync(AudioKind::Bgm, AudioLoadType::Key, sound.accessKey);
        // The play can be cancelled while the sound is being started, after StopSounds has been
        // through the list, so this sound is stopped here and not added.
        if (token.IsCancelled()) co_return audio->StopAudio(playing);
        _seList.push_back(playing);
        co_await NextFrame(token);
    }
}

void PreStartWarningElementAnimation::StopSounds() {
    // The exchange empties the list first, so a second call does not stop the same sounds again.
    for (const Ref<AudioData>& sound : std::exchange(_seList, {})) {
        if (sound && sound->IsPlaying()) AudioManager::Instance()->StopAudio(sound);
    }
}

void PreStartWarningElementAnimation::Skip() {
    PreStartWarningElementBase::Skip();
    _animationManager.CancelAnimation(_animationObject);
    _playCtsHelper.Dispose();
    StopSounds();
    if (_autoTranslationController) _autoTranslationController->Stop();
}

void PreStartWarningElementAnimation::ResetToInitialState() {
    if (_animator && !_stateName.empty())
        _animationManager.ApplyAnimationProperties(_targetObject, _stateName, _animator, 0);
}

bool PreStartWarningElementAnimation::IsComplete() const {
    // The subtitles count only if this element is set to wait for them and has a track. A track
    // that is not used reports complete from the start, so it adds no delay.
    const bool isAwaitingSubtitle =
        _isWaitAutoTranslationComplete && _autoTranslationController && !_autoTranslationController->IsComplete();
    return _isComplete && !isAwaitingSubtitle;
}

}  // namespace orvale
