/*
 * Takes one scene through its waits, sound and animation, with `_isCompletion` false from `Setup`
 * until the last wait is over.
 */
#include "game/ingame/failure/failure_effect_element.h"

#include "engine/tasks/wait.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

void FailureEffectElement::Setup() {
    Owner()->SetActive(false);
    _isCompletion = false;
}

Task<> FailureEffectElement::PlayAsync() {
    const CancellationToken token = DestroyToken();
    _isCompletion = false;
    // The field is a float in milliseconds and the wait is in seconds, so 1500 gives 1.5.
    co_await Delay(_animBeforePlaybackWaitTime / 1000, token);

    Owner()->SetActive(true);
    if (!_soundAccessKey.empty()) {
        co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, _soundAccessKey);
    }
    if (!_isNoAnimation) {
        // The wait is as long as the animation itself; without one, the closing wait follows
        // directly.
        const AnimationObjectPtr animation = _animationManager.AddAnimationObject(Owner(), "Play");
        co_await Delay(_animationManager.GetAnimationTime(animation), token);
    }

    co_await Delay(_animAfterPlaybackWaitTime / 1000, token);
    _isCompletion = true;
}

}  // namespace orvale
