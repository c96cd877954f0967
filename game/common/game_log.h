#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/core/log/custom_logger.h"

namespace orvale {

/// Writes one class's lines under the category "Game": `constexpr GameLog Logger{"AnomalyManager"};`
struct GameLog {
    std::string_view header;

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        CustomLogger::Info("Game", header, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        CustomLogger::Warning("Game", header, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        CustomLogger::Error("Game", header, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace orvale
