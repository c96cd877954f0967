/*
 * Writes durations by walking a format string, where `PartOf` decides whether a letter stands for
 * a part of the time or is copied as it is.
 */
#include "framework/core/text/time_span_ex.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

namespace orvale::TimeSpanEx {
namespace {

using namespace std::chrono_literals;

// Days keep growing while the smaller parts wrap, so 25 hours are 1 day and 1 hour. Fractions of a
// second are cut off.
std::optional<int64_t> PartOf(std::chrono::milliseconds duration, char letter) {
    switch (letter) {
        case 'd': return duration / 24h;
        case 'h': return duration / 1h % 24;
        case 'm': return duration / 1min % 60;
        case 's': return duration / 1s % 60;
        default: return std::nullopt;
    }
}

}  // namespace

std::string Format(std::chrono::milliseconds duration, std::string_view format) {
    std::string text;
    while (!format.empty()) {
        if (const auto part = PartOf(duration, format.front())) {
            // The run's length is the least width: "mm" writes 5 minutes as "05", but a longer
            // number is not shortened.
            const size_t width = std::min(format.find_first_not_of(format.front()), format.size());
            text += fmt::format("{:0{}}", std::abs(*part), width);
            format.remove_prefix(width);
        } else {
            // A backslash at the very end has nothing to escape and is written itself.
            if (format.front() == '\\' && format.size() > 1) format.remove_prefix(1);
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

std::string GetRemainingTimeText(std::chrono::milliseconds remainingTime) {
    // The bounds are inclusive: exactly 24 hours give "1:00:00:00". Negative durations take the
    // shortest form.
    return Format(remainingTime, remainingTime >= 24h ? "d:hh:mm:ss" : remainingTime >= 1h ? "hh:mm:ss" : "mm:ss");
}

}  // namespace orvale::TimeSpanEx
