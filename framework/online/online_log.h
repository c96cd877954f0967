#pragma once

#include <exception>
#include <string>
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

/// How a caught failure reads in a log line: its message, then on a line of its own its type and message, in place of
/// the stack trace that C++ does not keep. Something thrown that is not an exception has no message.
std::string DescribeFailure(const std::exception_ptr& failure);

}  // namespace orvale
