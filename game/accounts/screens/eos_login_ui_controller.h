#pragma once

#include <string>

#include "framework/online/screens/eos_login_ui_base.h"

namespace orvale {

/// The game's sign-in buttons: only those that can work on this device are shown.
class EosLoginUIController : public EOSLoginUIBase {
public:
    Task<> InitializeAsync(float deltaTime) override;

private:
    void StartLoginWithProvider(const std::string& name) override;
    void HandleLoginSuccess() override;
    void HandleLoginError(const std::string& error) override;

    std::string _lastAttemptedProvider;

    ORVALE_FIELDS(EosLoginUIController, EOSLoginUIBase)
};

}  // namespace orvale
