#pragma once

#include <functional>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/scenes/fade_image_ex.h"

namespace orvale {

/// The cover that hides scene changes and set-up work. A run begins covered.
/// Fades count scaled time, start from wherever the cover is, and cannot be cancelled.
class Transition : public SingletonComponent<Transition> {
public:
    using Callback = std::function<void()>;

    static constexpr float FadeInEndValue = 1;
    static constexpr float FadeOutEndValue = 0;

    /// Covers the screen. A duration of 0 costs no frame.
    Task<> FadeInAsync(float duration = 1, Callback onFadeInStart = {}, Callback onFadeInEnd = {});

    /// Uncovers it.
    Task<> FadeOutAsync(float duration = 1, Callback onFadeOutStart = {}, Callback onFadeOutEnd = {});

    bool IsTransition() const { return _isTransition; }

    /// 1 hides the whole screen and 0 nothing.
    float FadeValue() const { return _fadeImage->Range(); }
    void SetFadeValue(float fadeValue) { _fadeImage->SetRange(fadeValue); }

    void SetColor(Color color) { _fadeImage->SetColor(color); }
    void ResetColor() { _fadeImage->ResetColor(); }
    void SetMaskTexture(Asset<Texture> texture) { _fadeImage->UpdateMaskTexture(std::move(texture)); }
    void ResetMaskTexture() { _fadeImage->ResetMaskTexture(); }

private:
    void Initialize() override;
    Task<> FadeAsync(float duration, float endValue, Callback onFadeStart, Callback onFadeEnd);

    Ref<FadeImageEx> _fadeImage;
    bool _isTransition = false;

    ORVALE_FIELDS(Transition, SingletonComponent)
};

}  // namespace orvale
