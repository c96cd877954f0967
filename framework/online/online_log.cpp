/*
 * Formats the messages of the online layers and sends them to the custom logger under a category
 * for their level, and puts caught exceptions into words.
 */
#include "framework/online/online_log.h"

#include "engine/base/type_name.h"
#include "framework/core/log/custom_logger.h"

namespace orvale {

void OnlineLog::Write(Level level, fmt::string_view format, fmt::format_args args) const {
    const std::string message = fmt::vformat(format, args);
    switch (level) {
        case Level::Info: return CustomLogger::Info("CadwenFrameworkInfo", _header, message);
        case Level::Warning: return CustomLogger::Warning("CadwenFrameworkWarning", _header, message);
        case Level::Error: return CustomLogger::Error("CadwenFrameworkError", _header, message);
    }
}

std::string DescribeFailure(const std::exception_ptr& failure) {
    try {
        // Rethrowing is how the object behind the pointer is reached; the pointer must not be
        // null.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return fmt::format("{}\n{}: {}", error.what(), TypeName(typeid(error)), error.what());
    } catch (...) {
        // The leading line break leaves the message line empty.
        return "\nan exception of unknown type";
    }
}

}  // namespace orvale
