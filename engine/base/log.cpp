/*
 * Passes each line through its thread's newest filter, then, under one mutex, either to the
 * redirection or to standard error and the file copy. The filter pointer is per thread and needs
 * no lock, so a filter decides before the mutex is taken. The redirection and the file copy are
 * shared by all threads and are touched only while it is held.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "engine/base/finally.h"

namespace orvale::Log {
namespace {

/// The file that the log is copied to, which keeps only its newest lines.
class FileCopy {
public:
    FileCopy() = default;
    FileCopy(std::filesystem::path file, std::uintmax_t maxBytes)
        : _file(std::move(file)), _stream(_file, std::ios::binary | std::ios::trunc), _maxBytes(maxBytes) {}

    void Append(std::string_view text) {
        if (!_stream.is_open()) return;
        _stream << text << std::flush;
        // With a limit of 100, a file of 90 bytes that gets 20 more stands at 110 and is cut to at
        // most 50.
        if ((_size += text.size()) > _maxBytes) KeepNewest(_maxBytes / 2);
    }

private:
    // Replaces the file by a draft of its tail. The stream is closed first and opened anew
    // afterwards, since it belongs to the file that is replaced.
    void KeepNewest(std::uintmax_t bytes) {
        _stream.close();
        std::ifstream old(_file, std::ios::binary | std::ios::ate);
        const auto size = static_cast<std::uintmax_t>(std::max<std::streamoff>(old.tellg(), 0));
        // One byte more than is kept, so that a cut that falls just after a line's end keeps the next line.
        std::string kept(std::min(size, bytes + 1), '\0');
        old.seekg(static_cast<std::streamoff>(size - kept.size()));
        old.read(kept.data(), static_cast<std::streamsize>(kept.size()));
        // Drops the rest of a cut line, or just the extra byte. A last line longer than `bytes`
        // leaves nothing.
        if (kept.size() < size) kept.erase(0, kept.find('\n') + 1);

        const auto draft = std::filesystem::path(_file) += ".tmp";
        std::ofstream(draft, std::ios::binary | std::ios::trunc) << kept;
        // A file that cannot be cut is no longer written to, so that it never passes its limit.
        std::error_code failure;
        std::filesystem::rename(draft, _file, failure);
        if (failure) return;
        _stream.open(_file, std::ios::binary | std::ios::app);
        _size = kept.size();
    }

    std::filesystem::path _file;
    std::ofstream _stream;
    std::uintmax_t _maxBytes = 0;
    std::uintmax_t _size = 0;
};

std::mutex mutex;
FileCopy copy;
std::function<void(Severity, std::string_view)> redirection;
thread_local Filter* filter = nullptr;

}  // namespace

void Write(Severity severity, std::string_view line) {
    if (Filter* const active = std::exchange(filter, nullptr)) {
        // Runs even when `_admit` refuses the line or throws; until then the thread has no filter.
        const Finally restore([active] { filter = active; });
        if (!active->_admit(severity, line)) return;
    }

    const std::lock_guard lock(mutex);
    // The sink runs with the mutex held, so it must not write to the log or call `Redirect` or
    // `CopyTo`: one thread cannot lock this mutex twice.
    if (redirection) return redirection(severity, line);

    // Indexed by `Severity`, so the order must match the enumeration's.
    constexpr std::array Prefixes{"", "warning: ", "error: "};
    const auto text = fmt::format("{}{}\n", Prefixes[static_cast<size_t>(severity)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    copy.Append(text);
}

Filter::Filter(Admit admit) : _admit(std::move(admit)), _outer(std::exchange(filter, this)) {}

// Puts back what was current at construction, whatever is current now, so filters must end newest
// first and on the thread that made them.
Filter::~Filter() {
    filter = _outer;
}

// `error` must hold an exception, as rethrowing a null pointer is undefined.
void Unhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error(fmt::format("Unhandled: {}", exception.what()));
    } catch (...) {
        Error("Unhandled: an exception of unknown type");
    }
}

void CopyTo(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    const std::lock_guard lock(mutex);
    copy = file.empty() ? FileCopy() : FileCopy(file, maxBytes);
}

void Redirect(std::function<void(Severity, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirection = std::move(sink);
}

}  // namespace orvale::Log
