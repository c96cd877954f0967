#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// One line of a subtitle track, or a pause.
struct AutoTranslationElement {
    std::string text;

    /// A block that is a whole number is shown as the text with that id.
    bool isLocalized = false;
    bool isBlank = false;

    /// The number of characters in each block, and the wait before each.
    std::vector<int> blockList;
    std::vector<int> waitMillisecondList;
    Vector2 backgroundMargin{48, 16};
    Color textColor = Color::White;
    Color backgroundColor = Color::Black;
    float fadeDuration = 0.1f;

    /// How long the whole line stays, or the pause lasts.
    int endDisplayMillisecond = 0;

    ORVALE_RECORD(AutoTranslationElement, text, isLocalized, isBlank, blockList, waitMillisecondList, backgroundMargin,
                  textColor, backgroundColor, fadeDuration, endDisplayMillisecond)
};

/// A timed track of subtitles for the warning, which is in Japanese. For a player who reads Japanese it shows nothing
/// and is complete from the start.
class AutoTranslationController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// From the first line, in place of a run that is under way.
    Task<> PlayAsync();
    void Stop();
    bool IsComplete() const { return _isComplete; }

private:
    void OnDestroy() override { _playCtsHelper.Dispose(); }
    Task<> PlayLineAsync(AutoTranslationElement line, CancellationToken token);

    Ref<TextController> _subtitleTextController;
    Ref<RectTransform> _backgroundTransform;
    std::vector<AutoTranslationElement> _elementList;

    bool _isUsed = false;
    bool _isComplete = false;
    Task<> _line;
    CtsHelper _playCtsHelper;

    ORVALE_FIELDS(AutoTranslationController, CustomComponent, _subtitleTextController, _backgroundTransform,
                  _elementList)
};

}  // namespace orvale
