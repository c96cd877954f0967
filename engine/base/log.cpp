#include "engine/base/log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>

#include <fmt/format.h>

namespace orvale::Log {
namespace {

std::mutex mutex;
std::ofstream copy;
std::function<void(Severity, std::string_view)> redirection;

}  // namespace

void Write(Severity severity, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (redirection) return redirection(severity, line);

    constexpr std::array Prefixes{"", "warning: ", "error: "};
    const auto text = fmt::format("{}{}\n", Prefixes[static_cast<size_t>(severity)], line);
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (copy.is_open()) copy << text << std::flush;
}

void Unhandled(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Error(fmt::format("Unhandled: {}", exception.what()));
    } catch (...) {
        Error("Unhandled: an exception of unknown type");
    }
}

void CopyTo(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex);
    copy = std::ofstream(file);
}

void Redirect(std::function<void(Severity, std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirection = std::move(sink);
}

}  // namespace orvale::Log
