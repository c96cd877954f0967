#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/graphics/text.h"

namespace orvale {

/// Moves the single characters of a text for the length of one animation. Once that animation has been stopped, or the
/// text destroyed, it changes nothing more. Copies are cheap, and may be kept by a coroutine.
class CharacterAnimator {
public:
    CharacterAnimator(Ref<Text> text, CancellationToken stopped)
        : _text(std::move(text)), _stopped(std::move(stopped)) {}

    /// Blanks count, markup does not.
    int CharacterCount() const { return _text ? _text->CharacterCount() : 0; }
    std::vector<int> VisibleCharacters() const;

    void SetOffset(int character, Vector2 offset) const;

    /// Starts a tween for every visible character, that of character i after `interval` × i seconds.
    /// `apply` gets the eased ratio, and first of all 0, inside this call.
    void Stagger(float interval, TweenOptions options, std::function<void(CharacterPose&, float)> apply) const;

    /// Hides every character, and brings them back one after another.
    void FadeIn(float interval) const;

private:
    bool IsLive() const { return _text && !_stopped.IsCancelled(); }

    Ref<Text> _text;
    CancellationToken _stopped;
};

}  // namespace orvale
