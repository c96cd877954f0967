/*
 * Takes over the log's output for its own lifetime and keeps the lines under a lock, so they can
 * be written on one thread while a test reads them on another.
 */
#include "tests/support/log_capture.h"

#include <algorithm>
#include <iostream>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace orvale {
namespace {

auto Holds(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture() {
    Log::Redirect([this](Log::Severity, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // Undone first, since the callback holds `this`. The check comes before `HasFailure`, so that
    // an unhandled exception also gets the log printed.
    Log::Redirect({});
    EXPECT_EQ(Count("Unhandled: "), 0);
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : _lines) std::cerr << "  log: " << line << '\n';
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(Lines(), Holds(text)));
}

int LogCapture::Take(std::string_view text) {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(std::erase_if(_lines, Holds(text)));
}

}  // namespace orvale
