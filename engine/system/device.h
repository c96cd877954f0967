#pragma once

#include <string>

#include "engine/base/service.h"

namespace orvale {

/// The service that describes the machine. It is read once; a test changes the fields it cares about.
struct Device {
    Device();

    static Device& Instance() { return Service<Device>(); }

    std::string model;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    int processorCount = 0;

    /// The player's language as a tag such as "en-GB" or "zh-TW"; empty when the system names none.
    std::string language;

    bool isDesktop = true;
    bool isTablet = false;
};

}  // namespace orvale
