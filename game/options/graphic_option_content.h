#pragma once

#include <map>

#include "engine/ui/graphics/image.h"
#include "framework/presentation/controls/check_box_button.h"
#include "game/common/options/game_option.h"
#include "game/options/language_choice.h"
#include "game/options/option_content_base.h"

namespace orvale {

/// The tab for the brightness, which it shows on a sample picture, the language and the direction of swipes.
class GraphicOptionContent final : public OptionContentBase, public IOptionEditor<GameOption::GraphicOption> {
public:
    static constexpr std::string_view BrightnessSampleImageAddress =
        "Assets/Texture/Option/BrightnessSample/BrightnessSample_%_brightness_level_%.png";
    static constexpr std::string_view BrightnessLevelReplacementTag = "%_brightness_level_%";

    Task<> InitializeAsync(float deltaTime) override;
    std::string ContentTag() const override { return "GraphicOption"; }
    void Reset() override;
    bool IsDirty() const override;
    GameOption::GraphicOption Edited() const override;

    /// The level counts at once; the task ends when its sample has loaded.
    Task<> SetBrightness(int level);

    /// Both wrap round.
    void OnChangeBrightness(bool isNext);
    void OnChangeLanguage(bool isNext) { _language.Step(*_languageStepper, isNext); }

    void OnChangeSwipeInverted(bool isClicked) { _isSwipeInverted = isClicked; }

private:
    Ref<OptionStepper> _brightnessStepper;
    Ref<Image> _brightnessSampleImage;
    Ref<OptionStepper> _languageStepper;
    Ref<CheckBoxButton> _swipeCheckBox;

    int _brightnessLevel = 0;
    LanguageChoice _language;
    bool _isSwipeInverted = false;
    std::map<int, Asset<Sprite>> _samples;

    ORVALE_FIELDS(GraphicOptionContent, OptionContentBase, _brightnessStepper, _brightnessSampleImage, _languageStepper,
                  _swipeCheckBox)
};

}  // namespace orvale
