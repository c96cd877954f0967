#include "game/accounts/screens/eos_login_ui_controller.h"

#include "framework/core/objects/component_ex.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/accounts/providers/device_id_login_provider.h"
#include "game/accounts/providers/eos_auth_diagnostics.h"
#include "game/accounts/providers/google_login_provider.h"

namespace orvale {
namespace {

bool IsSupported(const std::string& provider) {
    if (provider == GoogleLoginProvider::Name) return GoogleLoginProvider::IsAvailable();
    return provider == DeviceIdLoginProvider::Name;
}

}  // namespace

Task<> EosLoginUIController::InitializeAsync(float deltaTime) {
    _loginTimeoutSeconds = 10;
    for (const auto& [name, button] : _loginButtons) {
        if (button) ComponentEx::SetActiveSafe(button, IsSupported(name));
    }
    return EOSLoginUIBase::InitializeAsync(deltaTime);
}

void EosLoginUIController::StartLoginWithProvider(const std::string& name) {
    _lastAttemptedProvider = name;
    EOSLoginUIBase::StartLoginWithProvider(name);
}

void EosLoginUIController::HandleLoginSuccess() {
    AutoLoginGate::ApplyLogin(_lastAttemptedProvider);
}

void EosLoginUIController::HandleLoginError(const std::string& error) {
    EOSAuthDiagnostics::TryLogDeploymentForbiddenHint(error);
}

}  // namespace orvale
