#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace orvale {

/// Reads lines from standard input without holding up the frames.
class CommandReader {
public:
    /// The next line that is not blank, if it is there or arrives in time.
    std::optional<std::string> Next(std::chrono::milliseconds patience);

    bool HasEnded() const { return _isClosed && _unread.empty(); }

private:
    bool ReadMore(std::chrono::milliseconds patience);

    std::string _unread;
    bool _isClosed = false;
};

}  // namespace orvale
