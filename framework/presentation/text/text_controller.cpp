#include "framework/presentation/text/text_controller.h"

#include "engine/base/finally.h"
#include "engine/system/unicode.h"
#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"
#include "framework/presentation/localization/localization_manager.h"

namespace orvale {
namespace {

float Sweep(const CharacterAnimator& animator, float interval) {
    return interval * static_cast<float>(animator.CharacterCount());
}

Task<> RevealAndErase(CharacterAnimator animator, float interval, float holdTime, CancellationToken token) {
    animator.FadeIn(interval);
    co_await Delay(Sweep(animator, interval) + holdTime, token);

    animator.Stagger(interval, {.seconds = interval, .ease = Ease::InSine},
                     [](CharacterPose& pose, float ratio) { pose.alpha = 1 - ratio; });
    co_await Delay(Sweep(animator, interval), token);
}

}  // namespace

void TextController::Setup(bool isLocalized) {
    TextControllerBase::Setup(isLocalized);
    if (!isLocalized) return;
    if (const Asset<Font> font = LocalizationManager::Instance().GetCurrentFontAsset()) SetFont(font);
}

void TextController::OnLanguageChanged(bool isRegistration) {
    auto& localization = LocalizationManager::Instance();
    if (isRegistration) {
        localization.OnLanguageChanged.Subscribe(this, &TextController::ForceUpdate);
        localization.OnFontChanged.Subscribe(this, &TextController::SetFont);
    } else {
        localization.OnLanguageChanged.Unsubscribe(this);
        localization.OnFontChanged.Unsubscribe(this);
    }
}

std::string TextController::OnReplacePlaceholders(std::string_view rawText) const {
    return LocalizationManager::Instance().ReplacePlaceholders(rawText);
}

void TextController::UpdateText() {
    // Or a text that has been erased would stay invisible when it is set again.
    if (!_isAnimation && IsValid()) TextElement()->ResetPoses();
    TextControllerBase::UpdateText();
}

void TextController::OnDestroy() {
    TextControllerBase::OnDestroy();
    StopAnimation();
}

void TextController::StopAnimation() {
    _isAnimation = false;
    _stop.Cancel();
    if (IsValid()) TextElement()->ResetPoses();
}

Task<> TextController::PlayCustomAnimationAsync(std::function<Task<>(CharacterAnimator)> action,
                                                CancellationToken token) {
    if (!IsValid()) co_return;
    if (_isAnimation) {
        CustomLogger::Warning("FrameworkWarning", "TextController", "他のアニメーション中です");
        co_return;
    }

    StopAnimation();
    _stop = CancellationSource();
    _isAnimation = true;

    // Once this one has been stopped, the flag may belong to the next.
    const CancellationToken stopped = _stop.Token();
    const Finally release([&] {
        if (!stopped.IsCancelled()) _isAnimation = false;
    });

    UpdateText();
    SetEnable(true);
    if (!action || !Owner()->IsActiveInHierarchy()) co_return;

    const ScopedSubscription registration = token.OnCancel([&] {
        if (!stopped.IsCancelled()) StopAnimation();
    });
    co_await action(CharacterAnimator(TextElement(), stopped));
}

Task<> TextController::PlayCustomAnimationAsync(std::function<Task<>()> action, CancellationToken token) {
    return PlayCustomAnimationAsync([action](const CharacterAnimator&) { return action ? action() : Task<>(); },
                                    std::move(token));
}

Task<> TextController::PlayTypewriterAsync(float interval, CancellationToken token) {
    const auto play = [=](const CharacterAnimator& animator) {
        animator.FadeIn(interval);
        return Delay(Sweep(animator, interval), token);
    };
    return PlayCustomAnimationAsync(play, token);
}

Task<> TextController::PlayRevealAndEraseAsync(float interval, float holdTime, CancellationToken token) {
    const auto play = [=](const CharacterAnimator& animator) {
        return RevealAndErase(animator, interval, holdTime, token);
    };
    return PlayCustomAnimationAsync(play, token);
}

Task<> TextController::PlayStaggeredAsync(float interval, TweenOptions each,
                                          std::function<void(CharacterPose&, float)> apply, CancellationToken token) {
    const auto play = [=](const CharacterAnimator& animator) {
        animator.Stagger(interval, each, apply);
        return Delay(Sweep(animator, interval) + each.seconds, token);
    };
    return PlayCustomAnimationAsync(play, token);
}

Task<> TextController::PlayWaveInAsync(float interval, float yOffset, CancellationToken token) {
    // Six vibrations a second.
    constexpr int Swings = 3;
    const auto punch = [=](CharacterPose& pose, float ratio) { pose.offset.y = yOffset * Punch(ratio, Swings, 1); };
    return PlayStaggeredAsync(interval, {.seconds = 0.5f, .ease = Ease::OutQuad}, punch, std::move(token));
}

Task<> TextController::PlayColorFlashAsync(Color from, Color to, float interval, float duration,
                                           CancellationToken token) {
    const auto flash = [=](CharacterPose& pose, float ratio) { pose.color = Lerp(from, to, ratio); };
    return PlayStaggeredAsync(interval, {.seconds = duration}, flash, std::move(token));
}

Task<> TextController::PlayBounceInAsync(float interval, CancellationToken token) {
    const auto grow = [](CharacterPose& pose, float ratio) { pose.scale = Lerp(0.2f, 1.f, ratio); };
    return PlayStaggeredAsync(interval, {.seconds = 0.3f, .ease = Ease::OutBounce}, grow, std::move(token));
}

Task<> TextController::PlayTypewriterInputAsync(float interval, CancellationToken token) {
    return PlayCustomAnimationAsync([=, this] { return TypeAsync(interval, token); }, token);
}

Task<> TextController::TypeAsync(float interval, CancellationToken token) {
    const CancellationToken stopped = _stop.Token();
    const std::u32string whole = Unicode::ToCodePoints(CurrentText());
    for (size_t length = 1; length <= whole.size() && !stopped.IsCancelled(); ++length) {
        SetCurrentText(Unicode::FromCodePoints(whole.substr(0, length)));
        co_await Delay(interval, token);
    }
    token.ThrowIfCancelled();
}

}  // namespace orvale
