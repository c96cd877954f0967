#pragma once

#include <functional>
#include <string>

/// The secret by which the server knows this device.
namespace orvale::EOSDeviceId {

/// One that is already there counts as ready.
void EnsureCreated(std::function<void()> onReady, std::function<void(const std::string&)> onError);
/// One that is not there counts as deleted.
void Delete(std::function<void(bool deleted)> onComplete = {});

}  // namespace orvale::EOSDeviceId
