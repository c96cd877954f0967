/*
 * Passes each call on to `CustomLogger` with the object's address as the context, so the written
 * line ends with that object's type and id. Levels, colours and disabled categories apply just as
 * they do to the plain calls.
 */
#pragma once

#include "framework/core/log/custom_logger.h"

/// The logger's calls with an object as the line's context.
namespace orvale::CustomLoggerEx {

// The object is taken by reference, so a caller holding a pointer must check it before the call.
inline void LogInfo(const Object& self, std::string_view category, std::string_view header, std::string_view message) {
    CustomLogger::Info(category, header, message, &self);
}
inline void LogWarning(const Object& self, std::string_view category, std::string_view header,
                       std::string_view message) {
    CustomLogger::Warning(category, header, message, &self);
}
inline void LogError(const Object& self, std::string_view category, std::string_view header, std::string_view message) {
    CustomLogger::Error(category, header, message, &self);
}
// The three debug calls take no category, because `CustomLogger` fills in "Debug".
inline void LogDebugInfo(const Object& self, std::string_view header, std::string_view message) {
    CustomLogger::DebugInfo(header, message, &self);
}
inline void LogDebugWarning(const Object& self, std::string_view header, std::string_view message) {
    CustomLogger::DebugWarning(header, message, &self);
}
inline void LogDebugError(const Object& self, std::string_view header, std::string_view message) {
    CustomLogger::DebugError(header, message, &self);
}

}  // namespace orvale::CustomLoggerEx
