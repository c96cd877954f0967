/*
 * Switches an object on or off by comparing its condition with the player's developer status, at
 * start and after each change. Without a resolver the object keeps its present state.
 */
#include "game/common/developer/runtime_environment_visibility.h"

#include "framework/core/log/custom_logger.h"
#include "game/common/developer/runtime_environment_resolver.h"

namespace orvale {

void RuntimeEnvironmentVisibility::OnStart() {
    const auto resolver = RuntimeEnvironmentResolver::Instance();
    if (!resolver) {
        return CustomLogger::DebugWarning("RuntimeEnvironmentVisibility",
                                          "RuntimeEnvironmentResolver.Instance is null");
    }
    resolver->OnEnvironmentChanged.Subscribe(this, [this](bool) { UpdateVisibility(); });
    // The event reports only changes, so an answer that came before this subscription has to be
    // applied here.
    UpdateVisibility();
}

void RuntimeEnvironmentVisibility::UpdateVisibility() const {
    // For a player who is no developer, `ShowOnDev` compares true with false and hides the object,
    // while `ShowOnProd` compares false with false and shows it.
    const bool isForDevelopers = _condition == VisibilityCondition::ShowOnDev;
    (_targetObject ? _targetObject : Owner())->SetActive(isForDevelopers == RuntimeEnvironmentResolver::IsDev());
}

}  // namespace orvale
