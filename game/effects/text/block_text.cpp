/*
 * Shows a text block by block over a background that is fitted to it after each block. The public
 * function checks its input and gathers it in a `BlockShow`, which `Play` then works through. All
 * waits and fades share one token, so a cancellation ends the show at whatever step it has
 * reached, and the background is hidden either way.
 */
#include <charconv>

#include "engine/system/unicode.h"
#include "engine/tasks/wait.h"
#include "engine/ui/graphics/image.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/effects/text/text_controller_ex.h"

namespace orvale {
namespace {

/// One showing of a text in blocks.
struct BlockShow {
    Ref<TextController> text;
    bool isLocalized;
    // Lengths in code points. The wait with the same index comes before its block.
    std::vector<int> blocks;
    std::vector<int> waitMilliseconds;
    int endDisplayMillisecond;

    Ref<RectTransform> background;
    Vector2 margin;

    /// Unset when the background does not fade.
    Ref<Image> fading;
    Color color;
    float fadeDuration;
    CancellationToken token;

    // The cast keeps the fraction: 250 gives 0.25 seconds, where whole numbers would give 0.
    Task<> Wait(int milliseconds) const { return Delay(static_cast<float>(milliseconds) / 1000, token); }

    // In a localized show, a block that is a whole number is replaced by the text with that id.
    // "1024" is looked up; "12a" stays as it is because the parse stops at the "a", and so does a
    // number too large for an int, which gives an error.
    std::string Resolve(const std::string& block) const {
        int id = 0;
        const char* const end = block.data() + block.size();
        const auto [rest, error] = std::from_chars(block.data(), end, id);
        const bool isId = isLocalized && error == std::errc() && rest == end;
        return isId ? LocalizationManager::Instance().GetText(TextId(id)) : block;
    }

    void FitBackground() const {
        const Ref<RectTransform> area = text->GetComponent<RectTransform>();
        if (!background || !area) return;
        background->SetSize(area->Size() + margin);
        background->SetAnchoredPosition(area->AnchoredPosition());
    }

    /// From and to shares of the colour's own opacity.
    Task<> Fade(float from, float to) const {
        if (!fading) return {};
        // With a colour of opacity 0.8, a fade from 0 to 1 runs from 0 to 0.8.
        return Tween(fading, color.WithAlpha(color.a * from), color.WithAlpha(color.a * to),
                     {.seconds = fadeDuration, .token = token}, [image = fading](Color now) { image->color = now; });
    }
};

// Takes the show by value, so the task keeps its own copy across its waits.
Task<> Play(BlockShow show) {
    if (show.fading) show.fading->color = show.color.WithAlpha(0);
    // Split into code points, so that a block never cuts a character of several bytes. It has to
    // be read before the text is cleared.
    std::u32string unshown = Unicode::ToCodePoints(show.text->CurrentText());
    show.text->SetCurrentText("");
    show.text->SetEnable(true);

    for (size_t index = 0; index < show.blocks.size(); ++index) {
        co_await show.Wait(show.waitMilliseconds[index]);
        // A negative length counts as 0, and one past the end takes what is left. Lengths 2 and 3
        // on "abcdef" show "ab" and then "abcde"; the "f" is never shown.
        const size_t length = std::max(show.blocks[index], 0);
        const std::string block = Unicode::FromCodePoints(unshown.substr(0, length));
        unshown.erase(0, length);
        show.text->SetCurrentText(show.text->CurrentText() + show.Resolve(block));

        // The text's rectangle has its new size only after a layout.
        co_await NextFrame(show.token);
        show.FitBackground();
        // The background fades in only now, when it has been fitted to the first block.
        if (index == 0) co_await show.Fade(0, 1);
    }
    co_await show.Wait(show.endDisplayMillisecond);
    // Without blocks there was no fade in, and fading out would make the background flash up.
    if (!show.blocks.empty()) co_await show.Fade(1, 0);
}

}  // namespace

Task<> TextControllerEx::PlayBlockTextWithBackgroundAsyncImproved(
    Ref<TextController> textController, bool isLocalized, std::vector<int> blocks, std::vector<int> waitMilliseconds,
    Ref<RectTransform> background, Color backgroundColor, std::optional<Vector2> backgroundMargin, float fadeDuration,
    int endDisplayMillisecond, bool fadeBackground, CancellationToken token) {
    // `Play` reads both lists with one index, so they need the same length.
    if (blocks.size() != waitMilliseconds.size()) {
        CustomLogger::Error("System", "PlayBlockTextWithBackgroundAsyncImproved",
                            "blocks and waitMilliseconds must have the same length");
        co_return;
    }

    // The show ends when the caller cancels or the text is destroyed. The text must exist here, as
    // its token is read at once.
    const CancellationSource stop = CancellationSource::LinkedTo({token, textController->DestroyToken()});
    // The margin is added once to each dimension: with the default, a text of 100 by 30 gets a
    // background of 120 by 40.
    const BlockShow show{
        .text = textController,
        .isLocalized = isLocalized,
        .blocks = std::move(blocks),
        .waitMilliseconds = std::move(waitMilliseconds),
        .endDisplayMillisecond = endDisplayMillisecond,
        .background = background,
        .margin = backgroundMargin.value_or(Vector2(20, 10)),
        .fading = fadeBackground && background ? background->GetComponent<Image>() : nullptr,
        .color = backgroundColor,
        .fadeDuration = fadeDuration,
        .token = stop.Token(),
    };
    SetActiveSafe(background, true);
    // Takes a cancellation as a result, so that the background is hidden after a cancelled show
    // too.
    co_await WasCancelled(Play(show));
    SetActiveSafe(background, false);
}

}  // namespace orvale
