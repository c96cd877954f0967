#include "framework/presentation/splash/splash_controller.h"

#include "framework/presentation/controls/button_ex_func.h"

namespace orvale {

Task<> SplashController::InitializeAsync(float deltaTime) {
    if (_skipButton) ButtonExFunc::ObservePointerUpAddTo(_skipButton, [this] { OnSkip(); }, this);
    for (const Ref<SplashElementBase>& page : _splashElements) {
        if (page) co_await page->InitializeAsync(deltaTime);
    }
}

Task<bool> SplashController::PlayAsync() {
    for (const Ref<SplashElementBase>& page : _splashElements) {
        if (page) co_await page->PlayAsync();
    }
    co_return true;
}

void SplashController::OnSkip() const {
    for (const Ref<SplashElementBase>& page : _splashElements) {
        if (page && page->Skip()) return;
    }
}

}  // namespace orvale
