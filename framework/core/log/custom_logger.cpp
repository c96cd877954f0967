/*
 * Filters, colours and formats log lines. The settings are shared by every thread behind one
 * mutex: a write locks it just long enough to look up its colour, while a change holds it until
 * the change is done. `Info`, `Warning` and `Error` all pass through `WriteLog`, and the debug
 * calls pass through those three. The first change also creates a service whose end puts the
 * settings back to their defaults.
 */
#include "framework/core/log/custom_logger.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/base/type_name.h"
#include "framework/core/collections/bit_flag.h"

namespace orvale::CustomLogger {
namespace {

// Red, green and blue run from 0 to 1, so {1, 1, 0} is yellow.
constexpr std::pair<const char*, Color> UsualCategories[] = {
    {"System", {0, 0, 1}},
    {"Game", {0, 0.5f, 0}},
    {"Network", {1, 1, 0}},
    {"Audio", {0.5f, 0, 0.5f}},
    {"UI", {1, 0.65f, 0}},
    {"Physics", {1, 0, 0}},
    {"Animation", {1, 0.75f, 0.8f}},
    {"Input", {0.68f, 0.85f, 0.9f}},
    {"Scene", {0.56f, 0.93f, 0.56f}},
    {"Resource", {1, 1, 0.88f}},
    {"Save", {0.2f, 0.8f, 0.2f}},
    {"Debug", {0.5f, 0.5f, 0.5f}},
    {"Performance", {0, 1, 1}},
    {"Analytics", {0.65f, 0.16f, 0.16f}},
    {"PostProcess", {0.5f, 0.2f, 1}},
    {"FrameworkInfo", {0.53f, 0.81f, 0.92f}},
    {"FrameworkWarning", {1, 0.27f, 0}},
    {"FrameworkError", {0.86f, 0.08f, 0.24f}},
};

struct Settings {
    // `std::less<>` lets `ColorOfLine` search with a `string_view` without building a string for
    // each line.
    std::map<std::string, Color, std::less<>> colors;
    std::set<std::string, std::less<>> disabledCategories;
    LogLevel levels = LogLevel::All;
    bool isInitialized = false;
};

// Other threads read these, so they cannot be a service; `RunScope` gives them a service's life.
std::mutex mutex;
Settings settings;

// Holds no data; only its destructor matters. It locks because other threads may still be writing,
// and it also clears `isInitialized`, so the next run can register the usual colours again.
struct RunScope {
    ~RunScope() {
        const std::lock_guard lock(mutex);
        settings = {};
    }
};

// Asking for the service ties the settings to the current run before they are first changed. The
// caller must keep the returned lock in a variable until its change is finished. The mutex is not
// recursive, so a function holding it must not call another that takes it.
[[nodiscard]] std::unique_lock<std::mutex> LockForChange() {
    Service<RunScope>();
    return std::unique_lock(mutex);
}

/// Nothing when the line is to be dropped.
std::optional<Color> ColorOfLine(LogLevel level, std::string_view category) {
    // The colour is returned by value, so the caller can format and write after the lock is
    // released.
    const std::lock_guard lock(mutex);
    if (!BitFlag::IsCheck(settings.levels, level) || settings.disabledCategories.contains(category)) return {};
    const auto entry = settings.colors.find(category);
    return entry != settings.colors.end() ? entry->second : Color::White;
}

void WriteLog(LogLevel level, Log::Severity severity, std::string_view category, std::string_view header,
              std::string_view message, const Object* context) {
    if (category.empty()) category = "UnknownCategory";
    if (header.empty()) header = "UnknownHeader";
    const auto color = ColorOfLine(level, category);
    if (!color) return;

    // Comes after the lookup, so "FrameworkInfo" and "FrameworkError" keep separate colours and
    // can be disabled separately, though both are printed as "Framework".
    if (category.find("Framework") != std::string_view::npos) category = "Framework";
    auto line = fmt::format("<color=#{}>[{} | {}]</color> {}", color->ToHex(), category, header, message);
    if (context) line += fmt::format(" ({} #{})", TypeName(typeid(*context)), context->InstanceId());
    Log::Write(severity, line);
}

}  // namespace

void Info(std::string_view category, std::string_view header, std::string_view message, const Object* context) {
    WriteLog(LogLevel::Info, Log::Severity::Info, category, header, message, context);
}

void Warning(std::string_view category, std::string_view header, std::string_view message, const Object* context) {
    WriteLog(LogLevel::Warning, Log::Severity::Warning, category, header, message, context);
}

void Error(std::string_view category, std::string_view header, std::string_view message, const Object* context) {
    WriteLog(LogLevel::Error, Log::Severity::Error, category, header, message, context);
}

void DebugInfo(std::string_view header, std::string_view message, const Object* context) {
    Info("Debug", header, message, context);
}

void DebugWarning(std::string_view header, std::string_view message, const Object* context) {
    Warning("Debug", header, message, context);
}

void DebugError(std::string_view header, std::string_view message, const Object* context) {
    Error("Debug", header, message, context);
}

void InitializeLogger() {
    const auto lock = LockForChange();
    // The flag is set by the first call. That call overwrites any colour given earlier to a usual
    // category; later calls leave the colours alone.
    if (std::exchange(settings.isInitialized, true)) return;
    for (const auto& [category, color] : UsualCategories) settings.colors[category] = color;
}

void AddCategory(std::string_view category, std::optional<Color> color) {
    // Takes no lock here, since both branches take it themselves.
    color ? SetCategoryColor(category, *color) : EnableCategory(category);
}

void EnableCategory(std::string_view category) {
    const auto lock = LockForChange();
    // `emplace` keeps a colour that is already set; only a category without one becomes white. The
    // set of disabled categories is not touched.
    settings.colors.emplace(category, Color::White);
}

void SetCategoryColor(std::string_view category, Color color) {
    const auto lock = LockForChange();
    settings.colors[std::string(category)] = color;
}

void AddDisabledCategory(std::string_view category) {
    const auto lock = LockForChange();
    settings.disabledCategories.emplace(category);
}

void RemoveDisabledCategory(std::string_view category) {
    const auto lock = LockForChange();
    settings.disabledCategories.erase(std::string(category));
}

void ClearDisabledCategories() {
    const auto lock = LockForChange();
    settings.disabledCategories.clear();
}

void SetLogLevel(LogLevel levels) {
    // Replaces the whole set of levels, where the next two functions change one flag: `All` (7)
    // without `Warning` (2) leaves 5, which is `Info` and `Error`.
    const auto lock = LockForChange();
    settings.levels = levels;
}

void AddLogLevel(LogLevel level) {
    const auto lock = LockForChange();
    settings.levels = BitFlag::Add(settings.levels, level);
}

void RemoveLogLevel(LogLevel level) {
    const auto lock = LockForChange();
    settings.levels = BitFlag::Remove(settings.levels, level);
}

}  // namespace orvale::CustomLogger
