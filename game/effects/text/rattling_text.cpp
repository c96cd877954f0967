/*
 * Makes single characters of a text twitch, each in a loop of its own. The two play functions pack
 * the settings and the token into one value and hand the text controller a callback. That callback
 * picks the characters and starts one detached loop for each. The task it returns covers only a
 * frame or the typing, so the loops outlive it and have the token to end them.
 */
#include "engine/base/finally.h"
#include "engine/maths/random.h"
#include "engine/tasks/wait.h"
#include "game/effects/text/text_controller_ex.h"

namespace orvale {
namespace {

struct Rattle {
    float minDelay;
    float maxDelay;
    // Radius of the circle from which each twitch draws its offset.
    float offset;
    CancellationToken token;
};

/// Also ends once the character is gone, with its text or from it.
Task<> RattleCharacter(CharacterAnimator animator, int character, Rattle rattle) {
    constexpr float TwitchSeconds = 0.02f;

    // Checked anew each round, because the text may have become shorter since the last twitch.
    while (character < animator.CharacterCount()) {
        co_await Delay(Random::Range(rattle.minDelay, rattle.maxDelay), rattle.token);
        animator.SetOffset(character, Random::InsideUnitCircle() * rattle.offset);
        // Puts the character back at rest however this round is left, so an interrupted twitch
        // leaves no offset behind. It must stand before the second wait to cover it.
        const Finally rest([&] { animator.SetOffset(character, Vector2(0)); });
        co_await Delay(TwitchSeconds, rattle.token);
    }
}

void StartRattling(const CharacterAnimator& animator, const std::vector<int>& characters, const Rattle& rattle) {
    // Nothing awaits the loops. Each takes its own copies of the animator and settings, as it runs
    // on after this call has returned.
    for (const int character : characters) RattleCharacter(animator, character, rattle).Forget();
}

}  // namespace

Task<> TextControllerEx::PlayOnlyRattlingAsync(Ref<TextController> textController, float rattlingMinDelay,
                                               float rattlingMaxDelay, float rattlingOffset, int maxRattlingChars,
                                               CancellationToken token) {
    const Rattle rattle{rattlingMinDelay, rattlingMaxDelay, rattlingOffset, token};
    const auto play = [=](const CharacterAnimator& animator) {
        StartRattling(animator, PickRandomSubset(animator.VisibleCharacters(), maxRattlingChars), rattle);
        return NextFrame(token);
    };
    return textController->PlayCustomAnimationAsync(play, token);
}

Task<> TextControllerEx::PlayRattlingTypewriterAsync(Ref<TextController> textController, float interval,
                                                     float rattlingMinDelay, float rattlingMaxDelay,
                                                     float rattlingOffset, CancellationToken token) {
    const Rattle rattle{rattlingMinDelay, rattlingMaxDelay, rattlingOffset, token};
    const auto play = [=](const CharacterAnimator& animator) {
        animator.FadeIn(interval);
        StartRattling(animator, animator.VisibleCharacters(), rattle);
        // Lasts as long as the typing: 20 characters at 0.05 seconds give 1 second.
        return Delay(interval * static_cast<float>(animator.CharacterCount()), token);
    };
    return textController->PlayCustomAnimationAsync(play, token);
}

std::vector<int> TextControllerEx::PickRandomSubset(std::vector<int> source, int count) {
    const int size = static_cast<int>(source.size());
    // Each step swaps a random entry from the part not yet drawn into place, so a settled entry
    // never moves again.
    for (int index = 0; index < size; ++index) std::swap(source[index], source[Random::Range(index, size)]);
    // A count of 5 with 3 entries keeps all 3, and a negative count gives an empty list.
    source.resize(Clamp(count, 0, size));
    return source;
}

}  // namespace orvale
