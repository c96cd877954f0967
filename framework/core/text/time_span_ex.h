#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Durations as text. A negative one is written without its sign.
namespace orvale::TimeSpanEx {

inline constexpr std::string_view ClockFormat = R"(hh\:mm\:ss)";

/// In `format`, runs of "h", "m" and "s" are the hours within the day, the minutes and the seconds, padded to the
/// length of the run; "d" is the days; a backslash makes the next character literal.
std::string Format(std::chrono::milliseconds duration, std::string_view format = ClockFormat);

/// "03:04", "02:03:04" or "1:02:03:04": no more parts than it needs.
std::string GetRemainingTimeText(std::chrono::milliseconds remainingTime);

}  // namespace orvale::TimeSpanEx
