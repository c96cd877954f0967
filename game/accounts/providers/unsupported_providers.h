// The providers of platforms that the game is not built for. None is registered.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/online/login/login_provider.h"

namespace orvale {

class AppleLoginProvider : public ILoginProvider {
public:
    std::string ProviderType() const override { return "Apple"; }
    void StartLogin(OnSuccess onSuccess, OnError onError) override;
};

class SteamLoginProvider : public ILoginProvider {
public:
    std::string ProviderType() const override { return "Steam"; }
    void StartLogin(OnSuccess onSuccess, OnError onError) override;
};

/// Without that store's client there is never a ticket.
struct EOSSteamLoginHelper {
    static bool IsInitialized() { return false; }
    static std::optional<std::string> GetSessionTicket() { return std::nullopt; }
    static void CancelSessionTicket() {}
};

class SteamManager : public Component {
public:
    static bool Initialized() { return false; }

private:
    ORVALE_FIELDS(SteamManager, Component)
};

}  // namespace orvale
