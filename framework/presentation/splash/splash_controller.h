#pragma once

#include <vector>

#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/splash/splash_element_base.h"

namespace orvale {

/// Plays the pages that come before the title, one after another, and hands the skip button to the one that is playing.
class SplashController final : public CustomComponent {
public:
    Task<> InitializeAsync(float deltaTime) override;

    /// Gives true after the last page.
    Task<bool> PlayAsync();
    void OnSkip() const;

private:
    Ref<ButtonEx> _skipButton;
    std::vector<Ref<SplashElementBase>> _splashElements;

    ORVALE_FIELDS(SplashController, CustomComponent, _skipButton, _splashElements)
};

}  // namespace orvale
