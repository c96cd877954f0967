#pragma once

#include "framework/presentation/splash/splash_element_base.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// A splash page with a warning, some of whose characters rattle for as long as it is shown.
class SplashWarningElement final : public SplashElementBase {
public:
    Task<> PlayAsync() override;

private:
    Task<> ShowAsync();

    float _displayTime = 0;
    Ref<TextController> _warningTextController;
    int _maxRattlingChars = 0;

    ORVALE_FIELDS(SplashWarningElement, SplashElementBase, _displayTime, _warningTextController, _maxRattlingChars)
};

}  // namespace orvale
