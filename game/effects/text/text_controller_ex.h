#pragma once

#include <optional>
#include <vector>

#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// How two lines are set as columns.
struct TextVerticalOption {
    /// Degrees by which each character is turned.
    int rotate = 0;

    /// The rows by which the second column starts lower.
    int newlineSpace = 0;

    /// The gap between the columns.
    int lineSpace = 0;

    ORVALE_RECORD(TextVerticalOption, rotate, newlineSpace, lineSpace)
};

/// The game's own ways to show a text. Times are scaled.
namespace TextControllerEx {

/// Rewrites the shown text, which must be two lines parted by "<br>", as two columns read from the right.
/// It lasts until the controller renders its text again.
void ConvertToVertical2LinesText(const Ref<TextController>& textController, int rotate, int lineSpace,
                                 int newlineSpace);

/// Makes some of the characters twitch until the token is cancelled. The task itself ends after one frame.
Task<> PlayOnlyRattlingAsync(Ref<TextController> textController, float rattlingMinDelay = 0.1f,
                             float rattlingMaxDelay = 0.5f, float rattlingOffset = 0.5f, int maxRattlingChars = 5,
                             CancellationToken token = {});

/// Types the text, all of which twitches until the token is cancelled. The task ends with the typing.
Task<> PlayRattlingTypewriterAsync(Ref<TextController> textController, float interval = 0.05f,
                                   float rattlingMinDelay = 0.1f, float rattlingMaxDelay = 0.5f,
                                   float rattlingOffset = 0.5f, CancellationToken token = {});

/// Shows the text a block of characters at a time, each after its wait, on a background that keeps to the text's
/// rectangle. With `isLocalized`, a block of digits is the id of the text to show.
/// Cancelling hides the background and ends the task normally.
Task<> PlayBlockTextWithBackgroundAsyncImproved(Ref<TextController> textController, bool isLocalized,
                                                std::vector<int> blocks, std::vector<int> waitMilliseconds,
                                                Ref<RectTransform> background, Color backgroundColor,
                                                std::optional<Vector2> backgroundMargin = {}, float fadeDuration = 0.1f,
                                                int endDisplayMillisecond = 1000, bool fadeBackground = true,
                                                CancellationToken token = {});

/// At most `count` of the entries, in random order.
std::vector<int> PickRandomSubset(std::vector<int> source, int count);

}  // namespace TextControllerEx

}  // namespace orvale
