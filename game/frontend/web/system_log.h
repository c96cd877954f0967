#pragma once

#include <string_view>

#include "framework/core/log/custom_logger.h"

namespace orvale {

/// Writes one class's lines under the category "System".
struct SystemLog {
    std::string_view header;

    void Info(std::string_view message) const { CustomLogger::Info("System", header, message); }
    void Warning(std::string_view message) const { CustomLogger::Warning("System", header, message); }
    void Error(std::string_view message) const { CustomLogger::Error("System", header, message); }
};

}  // namespace orvale
