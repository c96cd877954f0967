#pragma once

#include "engine/system/application.h"
#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// Shows the game's version, as "v1.2.3", and keeps it current frame by frame.
class VersionViewController final : public CustomComponent {
public:
    Task<> InitializeAsync(float /*deltaTime*/) override {
        if (_versionTextController) _versionTextController->Setup(true);
        Show();
        return {};
    }

    Task<> UpdateAsync(float /*deltaTime*/) override {
        Show();
        return {};
    }

private:
    void Show() const {
        if (_versionTextController) _versionTextController->SetText("v" + Application::Instance().version);
    }

    Ref<TextController> _versionTextController;

    ORVALE_FIELDS(VersionViewController, CustomComponent, _versionTextController)
};

}  // namespace orvale
