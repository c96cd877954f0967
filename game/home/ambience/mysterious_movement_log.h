/*
 * Passes messages to CustomLogger under one shared category and header, so the lines of all
 * movement code can be picked out together.
 */
#pragma once

#include <string_view>

#include "framework/core/log/custom_logger.h"

namespace orvale::MysteriousMovementLog {

inline constexpr const char* LogCategory = "Home";
inline constexpr const char* LogHeader = "MysteriousMovement";

inline void Info(std::string_view message) {
    CustomLogger::Info(LogCategory, LogHeader, message);
}

inline void Warning(std::string_view message) {
    CustomLogger::Warning(LogCategory, LogHeader, message);
}

}  // namespace orvale::MysteriousMovementLog
