#include "framework/presentation/splash/splash_element_base.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

Task<> SplashElementBase::InitializeAsync(float) {
    _canvasGroup = GetComponent<CanvasGroup>();
    _canvasGroup->alpha = 0;
    co_return;
}

bool SplashElementBase::Skip() {
    if (_isPlay) _playCtsHelper.Dispose();
    return _isPlay;
}

Task<> SplashElementBase::PlayCommonSplash(Step content, Step finallyContent) {
    _isPlay = true;
    PlayBgmAsync().Forget();

    std::exception_ptr failure;
    for (const Step& step : {content, finallyContent}) {
        try {
            if (step) co_await step();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    EndPlay();
    if (failure) std::rethrow_exception(failure);
}

void SplashElementBase::EndPlay() {
    StopSe();
    _bgmCtsHelper.Dispose();
    if (_isSplashCompleteStopBgm) StopBgm();
    _isPlay = false;
}

Task<> SplashElementBase::FadeInAsync(float baseAlpha) {
    return _splashFadeType == SplashFadeType::FadeOutOnly ? Task<>() : FadeAsync(baseAlpha, 1, _fadeInDuration);
}

Task<> SplashElementBase::FadeOutAsync(float baseAlpha) {
    return _splashFadeType == SplashFadeType::FadeInOnly ? Task<>() : FadeAsync(baseAlpha, 0, _fadeOutDuration);
}

Task<> SplashElementBase::FadeAsync(float baseAlpha, float endAlpha, float duration) {
    _playCtsHelper.Reset();
    const CancellationToken skipped = _playCtsHelper.Token();

    _canvasGroup->alpha = baseAlpha;
    for (float elapsed = 0; elapsed < duration && !skipped.IsCancelled();) {
        elapsed += Time::DeltaTime();
        _canvasGroup->alpha = Lerp(1 - endAlpha, endAlpha, elapsed / duration);
        co_await NextFrame(DestroyToken());
    }
    _canvasGroup->alpha = endAlpha;
}

Task<> SplashElementBase::DelayAsync(float displayTime) {
    _playCtsHelper.Reset();
    return WasCancelled(Delay(displayTime, _playCtsHelper.Token()));
}

Task<> SplashElementBase::PlayBgmAsync() {
    if (_bgmPlayAudioData.accessKey.empty()) co_return;
    if (_bgmPlayDelayTime > 0) {
        _bgmCtsHelper.Reset();
        if (co_await WasCancelled(Delay(_bgmPlayDelayTime, _bgmCtsHelper.Token()))) co_return;
    }
    _bgmAudioData = co_await AudioManager::Instance()->PlayAsync(_bgmPlayAudioData, _bgmFadeInDuration);
}

Task<> SplashElementBase::PlaySeAsync() {
    if (!_sePlayAudioData.accessKey.empty())
        _seAudioData = co_await AudioManager::Instance()->PlayAsync(_sePlayAudioData, 0);
}

void SplashElementBase::StopBgm() const {
    if (_bgmAudioData) AudioManager::Instance()->StopAudioBgm(_bgmAudioData, _bgmFadeOutDuration).Forget();
}

void SplashElementBase::StopSe() const {
    if (_seAudioData) AudioManager::Instance()->StopAudio(_seAudioData);
}

}  // namespace orvale
