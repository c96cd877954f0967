#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/canvas_group.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/media/audio/audio_data.h"
#include "framework/media/audio/play_audio_data.h"

namespace orvale {

enum class SplashFadeType : int32_t { FadeInOut, FadeInOnly, FadeOutOnly };
BOOST_DESCRIBE_ENUM(SplashFadeType, FadeInOut, FadeInOnly, FadeOutOnly)

/// One page of the splash sequence, on an object with a `CanvasGroup`. It gives a page the steps to play: fades, a
/// wait, music and a sound. A skip ends the step that is running, quietly, and the page goes on with its next.
class SplashElementBase : public CustomComponent {
public:
    /// Hides the page.
    Task<> InitializeAsync(float deltaTime) override;
    virtual Task<> PlayAsync() = 0;

    /// Gives whether this page was the one playing.
    virtual bool Skip();
    bool IsPlay() const { return _isPlay; }

protected:
    using Step = std::function<Task<>()>;

    /// Starts the music, runs the content, and stops the page's sounds however that ends.
    Task<> PlayCommonSplash(Step content, Step finallyContent = {});

    /// Each does nothing when the page's fade type leaves it out.
    Task<> FadeInAsync(float baseAlpha);
    Task<> FadeOutAsync(float baseAlpha);
    Task<> DelayAsync(float displayTime);

    Task<> PlayBgmAsync();
    Task<> PlaySeAsync();
    void StopBgm() const;
    void StopSe() const;

private:
    Task<> FadeAsync(float baseAlpha, float endAlpha, float duration);
    void EndPlay();

    PlayAudioData _bgmPlayAudioData;
    float _bgmPlayDelayTime = 0;
    float _bgmFadeInDuration = 0;
    float _bgmFadeOutDuration = 0;
    bool _isSplashCompleteStopBgm = false;
    PlayAudioData _sePlayAudioData;
    SplashFadeType _splashFadeType = SplashFadeType::FadeInOut;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;

    bool _isPlay = false;
    Ref<CanvasGroup> _canvasGroup;
    CtsHelper _bgmCtsHelper;
    CtsHelper _playCtsHelper;
    Ref<AudioData> _bgmAudioData;
    Ref<AudioData> _seAudioData;

    ORVALE_FIELDS(SplashElementBase, CustomComponent, _bgmPlayAudioData, _bgmPlayDelayTime, _bgmFadeInDuration,
                  _bgmFadeOutDuration, _isSplashCompleteStopBgm, _sePlayAudioData, _splashFadeType, _fadeInDuration,
                  _fadeOutDuration)
};

}  // namespace orvale
