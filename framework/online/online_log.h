#pragma once

#include <string_view>

#include <fmt/format.h>

namespace orvale {

/// One class's voice in the categories of the online layers: `constexpr OnlineLog Logger{"P2PSession"};`
class OnlineLog {
public:
    explicit constexpr OnlineLog(std::string_view header) : _header(header) {}

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    enum class Level { Info, Warning, Error };

    void Write(Level level, fmt::string_view format, fmt::format_args args) const;

    std::string_view _header;
};

}  // namespace orvale
