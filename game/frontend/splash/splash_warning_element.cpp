/*
 * Fades the warning in, holds it for _displayTime and fades it out, all within the common splash
 * routine, while the rattling runs beside these steps without being awaited.
 */
#include "game/frontend/splash/splash_warning_element.h"

#include "game/effects/text/text_controller_ex.h"

namespace orvale {

Task<> SplashWarningElement::PlayAsync() {
    return PlayCommonSplash([this] { return ShowAsync(); });
}

Task<> SplashWarningElement::ShowAsync() {
    // Ends the rattling however this is left.
    const CtsHelper rattling;
    TextControllerEx::PlayOnlyRattlingAsync(_warningTextController, 0.5f, 2, 3, _maxRattlingChars, rattling.Token())
        .Forget();
    co_await FadeInAsync(0);
    co_await DelayAsync(_displayTime);
    co_await FadeOutAsync(1);
}

}  // namespace orvale
