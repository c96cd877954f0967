#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

/// The process's log: standard error, and a file once one is named. Any thread may write.
namespace orvale::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view line);

inline void Info(std::string_view line) {
    Write(Severity::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Severity::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Severity::Error, line);
}

/// Reports an exception that nobody was left to catch, as an error that begins "Unhandled: ".
void Unhandled(const std::exception_ptr& error);

/// Starts the file afresh and copies every later line into it. Whenever it grows past `maxBytes`, it is cut back to
/// the newest whole lines of half that. An empty path stops the copying.
void CopyTo(const std::filesystem::path& file, std::uintmax_t maxBytes = 4 * 1024 * 1024);

/// Sends lines to `sink` in place of the usual outputs, until called with an empty one.
void Redirect(std::function<void(Severity, std::string_view)> sink);

/// While it lives, every line that its thread writes goes first to `admit`, which says whether it is written. Lines
/// that `admit` writes itself pass freely. Filters do not combine: the newest alone decides.
class [[nodiscard]] Filter {
public:
    using Admit = std::function<bool(Severity, std::string_view)>;

    explicit Filter(Admit admit);
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    ~Filter();

private:
    friend void Write(Severity severity, std::string_view line);

    Admit _admit;
    Filter* _outer;
};

/// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guard(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        Unhandled(std::current_exception());
    }
}

}  // namespace orvale::Log
