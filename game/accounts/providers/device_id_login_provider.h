#pragma once

#include "framework/online/login/login_provider.h"
#include "game/accounts/providers/eos_device_id.h"

namespace orvale {

/// Signs in as this device, with nothing to show or ask. A first run has no device id yet, so it makes one.
class DeviceIdLoginProvider : public ILoginProvider {
public:
    static constexpr const char* Name = "DeviceId";

    std::string ProviderType() const override { return Name; }

    void StartLogin(OnSuccess onSuccess, OnError onError) override {
        if (!onSuccess) return;
        const AuthCredentialResult device{.ExternalType = online::ExternalCredentialType::DeviceidAccessToken,
                                          .DisplayName = "Player"};
        EOSDeviceId::EnsureCreated([onSuccess, device] { onSuccess(device); }, std::move(onError));
    }
};

}  // namespace orvale
