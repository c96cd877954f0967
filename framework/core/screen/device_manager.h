#pragma once

#include "engine/system/device.h"

namespace orvale::DeviceManager {

inline bool GetCurrentDeviceIsTablet() {
    return Device::Instance().isTablet;
}

/// The first answer, kept for the rest of the run.
inline bool IsTablet() {
    struct FirstAnswer {
        bool isTablet = GetCurrentDeviceIsTablet();
    };
    return Service<FirstAnswer>().isTablet;
}

}  // namespace orvale::DeviceManager
