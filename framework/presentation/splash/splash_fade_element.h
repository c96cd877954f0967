#pragma once

#include "framework/presentation/splash/splash_element_base.h"

namespace orvale {

/// A splash page that fades in, plays its sound, holds and fades out.
class SplashFadeElement final : public SplashElementBase {
public:
    Task<> PlayAsync() override {
        return PlayCommonSplash([this] { return ShowAsync(); });
    }

private:
    Task<> ShowAsync() {
        co_await FadeInAsync(0);
        co_await PlaySeAsync();
        co_await DelayAsync(_displayTime);
        co_await FadeOutAsync(1);
    }

    float _displayTime = 0;

    ORVALE_FIELDS(SplashFadeElement, SplashElementBase, _displayTime)
};

}  // namespace orvale
