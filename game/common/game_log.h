/*
 * Formats a message and passes it to `CustomLogger` with a fixed category and header; the three
 * methods differ only in the severity they call.
 */
#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/core/log/custom_logger.h"

namespace orvale {

/// Writes one class's lines, by default under the category "Game": `constexpr GameLog Logger{"AnomalyManager"};`
struct GameLog {
    // Both views own no text, so what they point to must outlive the logger, as string literals
    // do.
    std::string_view header;
    std::string_view category = "Game";

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        CustomLogger::Info(category, header, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        // The text is built before the call: "Invalid location index: {}" with 7 arrives as
        // "Invalid location index: 7".
        CustomLogger::Warning(category, header, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        CustomLogger::Error(category, header, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace orvale
