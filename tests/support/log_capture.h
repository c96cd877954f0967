#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orvale {

/// Collects the log while it lives. An unhandled exception that the test did not `Take` fails the test, and the log is
/// printed when a test fails.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Lines() const;

    /// How many lines hold `text`.
    int Count(std::string_view text) const;

    /// The same, and forgets those lines.
    int Take(std::string_view text);

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace orvale
