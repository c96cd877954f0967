/*
 * Cuts standard input into lines: Next serves them from a buffer and calls ReadMore only when no
 * complete line is left there.
 */
#include "tests/driver/command_reader.h"

#include <poll.h>
#include <unistd.h>

namespace orvale {

std::optional<std::string> CommandReader::Next(std::chrono::milliseconds patience) {
    while (true) {
        const size_t end = _unread.find('\n');
        if (end == std::string::npos) {
            if (!ReadMore(patience)) return std::nullopt;
            continue;
        }
        std::string line = _unread.substr(0, end);
        _unread.erase(0, end + 1);
        if (line.ends_with('\r')) line.pop_back();
        if (line.find_first_not_of(" \t") != std::string::npos) return line;
    }
}

bool CommandReader::ReadMore(std::chrono::milliseconds patience) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Patience is granted to each read, so a line that comes in pieces can take longer in all.
    if (_isClosed || poll(&input, 1, static_cast<int>(patience.count())) <= 0) return false;

    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    _isClosed = count <= 0;
    // The end of input adds a line break, so a last line without one is still returned.
    _unread += _isClosed ? "\n" : std::string_view(bytes, count);
    return true;
}

}  // namespace orvale
