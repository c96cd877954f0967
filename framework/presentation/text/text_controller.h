#pragma once

#include <functional>

#include "framework/presentation/text/character_animator.h"
#include "framework/presentation/text/text_controller_base.h"

namespace orvale {

/// The controller of every text on screen: it follows the `LocalizationManager`, and plays one animation at a time.
///
/// An animation first renders and enables the text. It ends at once on an inactive object, and with a warning while
/// another runs. Cancelling one throws `TaskCancelled` to its awaiter. Times are in scaled seconds.
class TextController : public TextControllerBase {
public:
    void Setup(bool isLocalized) override;

    bool IsAnimation() const { return _isAnimation; }

    /// Makes way for another animation at once, and puts the characters back at rest.
    void StopAnimation();

    Task<> PlayTypewriterAsync(float interval, CancellationToken token = {});
    Task<> PlayRevealAndEraseAsync(float interval, float holdTime, CancellationToken token = {});
    Task<> PlayWaveInAsync(float interval, float yOffset, CancellationToken token = {});
    Task<> PlayColorFlashAsync(Color from, Color to, float interval, float duration, CancellationToken token = {});
    Task<> PlayBounceInAsync(float interval, CancellationToken token = {});

    /// Really adds one character after another, so the lines reflow and markup is typed too.
    Task<> PlayTypewriterInputAsync(float interval, CancellationToken token = {});

    Task<> PlayCustomAnimationAsync(std::function<Task<>(CharacterAnimator)> action, CancellationToken token = {});
    Task<> PlayCustomAnimationAsync(std::function<Task<>()> action, CancellationToken token = {});

private:
    void OnLanguageChanged(bool isRegistration) override;
    std::string OnReplacePlaceholders(std::string_view rawText) const override;
    void UpdateText() override;
    void OnDestroy() override;

    Task<> PlayStaggeredAsync(float interval, TweenOptions each, std::function<void(CharacterPose&, float)> apply,
                              CancellationToken token);
    Task<> TypeAsync(float interval, CancellationToken token);

    bool _isAnimation = false;

    /// Of the latest animation. It is left alone when that ends by itself, as its last tweens may still be running.
    CancellationSource _stop;

    ORVALE_FIELDS(TextController, TextControllerBase)
};

}  // namespace orvale
