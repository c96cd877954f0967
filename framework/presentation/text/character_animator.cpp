#include "framework/presentation/text/character_animator.h"

namespace orvale {

std::vector<int> CharacterAnimator::VisibleCharacters() const {
    std::vector<int> visible;
    for (int index = 0; index < CharacterCount(); ++index) {
        if (_text->Characters()[index].isVisible) visible.push_back(index);
    }
    return visible;
}

void CharacterAnimator::SetOffset(int character, Vector2 offset) const {
    if (IsLive()) _text->Pose(character).offset = offset;
}

void CharacterAnimator::Stagger(float interval, TweenOptions options,
                                std::function<void(CharacterPose&, float)> apply) const {
    if (!IsLive()) return;

    options.token = _stopped;
    for (const int index : VisibleCharacters()) {
        options.delay = interval * static_cast<float>(index);
        Tween(_text, options, [text = _text, index, apply](float ratio) { apply(text->Pose(index), ratio); }).Forget();
    }
}

void CharacterAnimator::FadeIn(float interval) const {
    Stagger(interval, {.seconds = interval, .ease = Ease::OutBack},
            [](CharacterPose& pose, float ratio) { pose.alpha = Clamp01(ratio); });
}

}  // namespace orvale
